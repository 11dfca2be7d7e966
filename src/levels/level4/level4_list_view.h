#pragma once

#include "levels/common/item_list.h"
#include "levels/level4/dress_categories.h"

namespace babbelwin {

// The items of one category.
class Level4ListView : public ItemListView {
public:
    void onAddList(DRESS_LIST kind);

protected:
    void onRun() override;
};

class Level4ListIconView : public ItemIconView {
public:
    // Gives the item to the one baby, or to the twin who has been picked.
    void onClick() override;
};

}  // namespace babbelwin
