#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/game.h"
#include "framework/views/list_view.h"
#include "levels/common/save_face_view.h"

// The list at the window's right edge from which clothes and car parts are chosen.
namespace babbelwin {

// Where the choice of one kind of item is kept, and what puts that item on.
struct ItemChoice {
    void (QuibData::*store)(int);
    SaveFaceView::Applier apply;
    int valueOfIconZero;
};

class ItemIconView : public QuibListIconView {
protected:
    // Stores the icon's number and sends it flying. Icon 0 takes the item off at once, and does not count.
    void choose(const ItemChoice& choice) const;
};

// Its parent is the SaveFaceView that shows the babies or the car.
class ItemListView : public QuibListView {
protected:
    void onRun() override;
    // Loads a list's pictures ahead, so that opening it later is quick.
    static void preloadIcons(std::string_view stem, int lastIcon);

    // Slides in with the icons 0 to `last`, whose pictures are `stem` + number + ".png".
    template <class IconView>
    void showIcons(int style, std::string_view stem, int last, bool canBeDraggedOut) {
        std::vector<Ref<QuibListIconView>> icons;
        for (int number = 0; number <= last; ++number) icons.push_back(create<IconView>());
        showIcons(std::move(icons), style, stem);
        setIsDroped(canBeDraggedOut);
    }

private:
    void showIcons(std::vector<Ref<QuibListIconView>> icons, int style, std::string_view stem);
};

}  // namespace babbelwin
