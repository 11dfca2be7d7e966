#include "levels/common/item_list.h"

#include "engine/assets/assets.h"

namespace babbelwin {
namespace {

std::string iconFile(std::string_view stem, int number) {
    return numbered(stem, number, ".png");
}

}  // namespace

void ItemIconView::choose(const ItemChoice& choice) const {
    const QuibListView& list = *getListView();
    auto& view = list.parent()->as<SaveFaceView>();
    if (getIconNum() == 0) {
        (gameData().*choice.store)(choice.valueOfIconZero);
        (view.*choice.apply)(/*mark=*/false, nullptr, {});
        return;
    }
    const Node* draggedCopy = list.getDropingView();
    const Vec2 start = draggedCopy != nullptr ? draggedCopy->windowPosition() : windowPosition();
    (gameData().*choice.store)(getIconNum());
    (view.*choice.apply)(/*mark=*/true, this, start);
}

void ItemListView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("frame_list_0.csb", ALIGN_RIGHT_BOTTOM, SCALE_FULL_Y));
}

void ItemListView::preloadIcons(std::string_view stem, int lastIcon) {
    for (int number = 0; number <= lastIcon; ++number) assets().texture(iconFile(stem, number));
}

void ItemListView::showIcons(std::vector<Ref<QuibListIconView>> icons, int style, std::string_view stem) {
    for (int number = 0; const auto& icon : icons) {
        icon->setIconNum(number);
        icon->setIconStyle(style);
        icon->setListView(this);
        icon->addFile(iconFile(stem, number));
        ++number;
    }
    addIconView(std::move(icons), LIST_VERTICAL);
    onListVisible(true);
    onRunEndSlideStart();
}

}  // namespace babbelwin
