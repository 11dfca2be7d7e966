// Wiping a face, which completes a meal, and in the end the level.
#include <algorithm>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {

using namespace feeding;

namespace {

constexpr Vec2 kTissueHotSpot{-0.5F, 0.5F};
constexpr int kOpacityPerWipe = 5;

}  // namespace

// The pointer leads into diners_ and is null when all faces are clean. With two smeared faces, the
// left twin comes first.
const Diner* Level1View::smearedDiner() const {
    const auto found = std::ranges::find_if(diners_, &Diner::isSmeared);
    return found != diners_.end() ? &*found : nullptr;
}

void Level1View::pointAtSmear(const Diner& diner) const {
    effects().addMoveHead(tableItem(kTissue), diner.smear());
}

void Level1View::wipe(const Touch& touch) {
    const Vec2 corner = hotSpot(touch, *getDropingView(), kTissueHotSpot);
    for (const Diner& diner : diners_) {
        if (!diner.isSmeared() || !getIsClickNode(diner.smear(), corner)) continue;
        effects().removeMoveHead();
        onPlayEffect("shua.mp3");  // rubbing
        Node& smear = diner.smear();
        // Each move event on the smear takes off 5, so one at opacity 255 would need 51 of them.
        // The value is kept from going below 0.
        smear.setOpacity(std::max(0, smear.opacity() - kOpacityPerWipe));
        if (smear.opacity() == 0) QuibEffectManager::addFinishedPar(smear);
    }
}

// Runs whenever the tissue is let go, even with a face half wiped, so creditMeal decides for each
// diner whether a meal counts. New wishes are asked for in either case.
void Level1View::creditMeals() {
    for (Diner& diner : diners_) {
        if (diner.creditMeal()) onPlayEffect("xiao1.mp3");  // a laugh
    }
    onRandXiangFa();
    if (!isEveryoneFull()) return;
    buttons().onNextVisible(true);
    // From here on onTouchBegan turns every touch away, as all diners are full.
    for (const Diner& diner : diners_) diner.show(Face::Happy);
}

bool Level1View::isEveryoneFull() const {
    return std::ranges::all_of(diners_, &Diner::isFull);
}

}  // namespace babbelwin
