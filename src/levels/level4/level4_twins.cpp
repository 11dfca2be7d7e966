// Picking the twin to dress. A twin's button works only at full opacity; the picked twin's is unseen.
#include <algorithm>
#include <string>

#include "framework/game.h"
#include "levels/level4/level4_tool_view.h"
#include "levels/level4/level4_view.h"

namespace babbelwin {
namespace {

constexpr float kButtonScale = 0.5F;
constexpr float kButtonPopSeconds = 0.5F;
constexpr float kWaitingTwinScale = 0.8F;
constexpr float kTwinStepSeconds = 0.5F;

// Stops the step still under way first, so that two scalings don't pull at the same twin when the
// picks follow quickly.
void stepTo(Node& twin, float scale) {
    twin.stopActions();
    twin.run(scaleTo(kTwinStepSeconds, scale));
}

}  // namespace

Node& Level4View::buttonOf(const Baby& twin) const {
    return part(std::string(twin.name) + "_button");
}

void Level4View::hideTwinButtons() {
    for (const Baby& twin : babies_) {
        // The low opacity matters as much as the scale: pickTwinAt() passes over a button that
        // isn't at OPACITY_DONE.
        buttonOf(twin).setScale(0);
        buttonOf(twin).setOpacity(OPACITY_ARMED);
    }
}

void Level4View::showTwinButtons() {
    for (const Baby& twin : babies_) {
        // The fade also holds back the touch: a button can be picked only when its half second is
        // over.
        buttonOf(twin).run(
            parallel({fadeTo(kButtonPopSeconds, OPACITY_DONE), scaleTo(kButtonPopSeconds, kButtonScale)}));
    }
}

void Level4View::pickTwinAt(Vec2 point) {
    const auto picked = std::ranges::find_if(babies_, [&](const Baby& twin) {
        return buttonOf(twin).opacity() == OPACITY_DONE && getIsClickNode(buttonOf(twin), point);
    });
    if (picked == babies_.end()) return;
    // The button's tag is the number that the list icons compare with kFirstTwin and kSecondTwin
    // to choose the wearer.
    gameData().setbb(buttonOf(*picked).tag());
    for (const Baby& twin : babies_) {
        // Comparing addresses works because the iterator points into babies_ itself.
        const bool isPicked = &twin == &*picked;
        part(twin.barGroup).setVisible(isPicked);
        buttonOf(twin).setOpacity(isPicked ? OPACITY_ARMED : OPACITY_DONE);
        stepTo(part(twin.name), isPicked ? 1 : kWaitingTwinScale);
    }
    Level4ToolView::Level4ToolViewInstance->bringIn();
}

void Level4View::bringBothTwinsForward() {
    if (!isTwins()) return;
    for (const Baby& twin : babies_) stepTo(part(twin.name), 1);
}

}  // namespace babbelwin
