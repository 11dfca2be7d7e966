/*
 * Holds the category buttons below the window until bringIn() raises them, then passes a touched
 * button's category to the level's list. The level reaches the tray through the static instance,
 * which onRun() sets.
 */
#include "levels/level4/level4_tool_view.h"

#include "framework/game.h"
#include "levels/level4/level4_view.h"

namespace babbelwin {
namespace {

constexpr std::string_view kTray = "ui";
constexpr float kWaitingY = -200;
constexpr float kRiseSeconds = 0.5F;

}  // namespace

void Level4ToolView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("4_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    part(kTray).setY(kWaitingY);
    part(kTray).setOpacity(OPACITY_ARMED);
    Level4ToolViewInstance = this;
}

void Level4ToolView::bringIn() {
    Node& tray = part(kTray);
    if (isTwins()) {
        tray.run(fadeTo(kRiseSeconds, OPACITY_DONE));
    } else {
        tray.setOpacity(OPACITY_DONE);
    }
    // The target is absolute, so another call, as when the other twin is picked, leaves a raised
    // tray in place.
    tray.run(moveTo(kRiseSeconds, {0, 0}));
}

bool Level4ToolView::onTouchBegan(const Touch& touch) {
    for (const DressCategory& category : kDressCategories) {
        if (getIsClickNode(part(kTray).part(category.name), touch.location)) {
            parent()->as<Level4View>().dressListView().onAddList(category.kind);
        }
    }
    return false;
}

}  // namespace babbelwin
