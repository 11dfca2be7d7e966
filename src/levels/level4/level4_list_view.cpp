/*
 * Fills the clothes list with the icons of one category and turns a tap on an icon into a choice
 * for a baby. Preloading and showing build the picture path with the same iconStem(), so the icons
 * loaded at the start are those shown later.
 */
#include "levels/level4/level4_list_view.h"

#include <string>

namespace babbelwin {
namespace {

constexpr int kFirstTwin = 1;
constexpr int kSecondTwin = 2;

const DressCategory& categoryOf(int kind) {
    // The table is indexed from DRESS_YIFU, so its order must follow the kinds; at() throws for a
    // kind outside it.
    return kDressCategories.at(kind - DRESS_YIFU);
}

std::string iconStem(const DressCategory& category) {
    return "cg_4/cg_ui/cg_" + std::string(category.name) + "_ui";
}

}  // namespace

void Level4ListView::onRun() {
    ItemListView::onRun();
    for (const DressCategory& category : kDressCategories) preloadIcons(iconStem(category), category.items);
}

void Level4ListView::onAddList(DRESS_LIST kind) {
    const DressCategory& category = categoryOf(kind);
    showIcons<Level4ListIconView>(kind, iconStem(category), category.items, /*canBeDraggedOut=*/false);
}

void Level4ListIconView::onClick() {
    const DressCategory& category = categoryOf(getIconStyle());
    if (!isTwins() || gameData().getbb() == kFirstTwin) {
        choose(category.first);
    } else if (gameData().getbb() == kSecondTwin) {
        choose(category.second);
    }
}

}  // namespace babbelwin
