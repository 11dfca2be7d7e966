#pragma once

#include "levels/common/item_list.h"

namespace babbelwin {

enum CHE_LIST : int {
    CHE_CHESHEN = 1,    // bodies
    CHE_LUNTAI = 2,     // wheels
    CHE_ZHUANGSHI = 3,  // stickers
};

// The car parts of one kind. An icon is tapped, or dragged out.
class ZuZhuangCheListView : public ItemListView {
public:
    void onAddList(CHE_LIST kind);
};

class ZuZhuangCheListIconView : public ItemIconView {
public:
    void onClick() override;
};

}  // namespace babbelwin
