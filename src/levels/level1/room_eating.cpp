// A food being eaten, up to the smeared face.
#include "framework/game.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {

using namespace feeding;

namespace {

constexpr float kEatSeconds = 1;
constexpr float kVesselFlightSeconds = 0.5F;
constexpr float kMarkerJumpHeight = 15;
constexpr float kMarkerJumpSeconds = 0.5F;

// Ends the loop that eatTreat or eatSlice started, so each of those has to lead here.
void stopEating(const Diner& diner) {
    sound().onStopLoopEffect(kEatingSound);
    diner.show(Face::Waiting);
}

// A twin's target leaves play for good once the twin has had its food.
void retire(Node& target) {
    target.setTag(TAG_MARKED);
    target.setOpacity(OPACITY_INACTIVE);
}

}  // namespace

// Two actions run side by side. The food fades for 1 second, after which the meal is finished,
// while its holder waits that second and then flies to the table, landing at 1.5 seconds. The
// callbacks may keep references because diners_ no longer changes and the treat is a row of
// kTreats.
void Level1View::eatTreat(Diner& diner, const Treat& treat) {
    sound().onPlayLoopEffect(kEatingSound);
    Node& target = diner.tray().part(treat.item);
    const auto onEaten = [this, &diner] {
        stopEating(diner);
        finishMeal(diner);
    };
    target.part(treat.item).run(sequence({fadeTo(kEatSeconds, 0), call(onEaten)}));
    const Vec2 tablePlace = target.toParentSpace(tableItem(treat.item).windowPosition());
    // The home position is copied before the flight starts, as the target's own position changes
    // during it.
    const auto onLanded = [this, &diner, &treat, home = target.position()] {
        returnVessel(diner, treat, home);
    };
    target.run(sequence({delay(kEatSeconds), moveTo(kVesselFlightSeconds, tablePlace), call(onLanded)}));
}

void Level1View::returnVessel(const Diner& diner, const Treat& treat, Vec2 foodTargetPos) const {
    Node& target = diner.tray().part(treat.item);
    target.setOpacity(OPACITY_ARMED);
    // For twins this overrides the arming just above, so that only serveFood can bring the target
    // back into play.
    if (isTwins()) retire(target);
    // The food was faded to 0 and the target moved to the table, so both are restored for the next
    // use of the tray. The vessel then lies on the table again, ready for the other twin's wish.
    target.part(treat.item).setOpacity(OPACITY_DONE);
    target.setPosition(foodTargetPos);
    putOnTable(treat.vessel);
}

void Level1View::eatSlice(Diner& diner, const Slice& slice) {
    sound().onPlayLoopEffect(kEatingSound);
    const auto onEaten = [this, &diner, &slice] { onSliceEaten(diner, slice); };
    diner.tray().part(slice.target).run(sequence({fadeTo(kEatSeconds, 0), call(onEaten)}));
}

// Either slice may be eaten first. Say a twin eats the front one: the back target is still armed,
// so the back marker starts to jump. When the back slice is eaten, the front target has faded to
// 0, which has to equal OPACITY_INACTIVE to count as eaten; the back marker is then hidden and the
// meal finished.
void Level1View::onSliceEaten(Diner& diner, const Slice& eaten) {
    stopEating(diner);
    const Slice& other = eaten.item == kSlices.front().item ? kSlices.back() : kSlices.front();
    if (diner.tray().part(other.target).opacity() == OPACITY_INACTIVE) {
        Node& marker = part(eaten.marker);
        marker.stopActions();
        marker.setVisible(false);
        finishMeal(diner);
    } else if (isTwins()) {
        Node& marker = part(other.marker);
        marker.setVisible(true);
        marker.run(forever(jumpTo(kMarkerJumpSeconds, marker.position(), kMarkerJumpHeight)));
    }
}

void Level1View::onSpoonfulChewed(Diner& diner, const Bowl& bowl) {
    Node& target = diner.tray().part(bowl.target);
    const bool isEmpty = part(bowl.content).opacity() == 0;
    // The target was busy while the baby chewed. It is armed again only if the bowl still holds
    // something.
    target.setOpacity(isEmpty ? OPACITY_INACTIVE : OPACITY_ARMED);
    stopEating(diner);
    if (!isEmpty) return;
    // The only baby gets each food just once, so its raw thing and its bowl need no reset.
    if (isTwins()) {
        // The other twin may wish for the same.
        retire(target);
        putOnTable(bowl.raw);
        part(bowl.node).setOpacity(OPACITY_ARMED);
    }
    finishMeal(diner);
}

void Level1View::finishMeal(Diner& diner) {
    diner.finishMeal();
    // While the other twin's food is being cooked, the hints are the popup's.
    if (canTouch_) pointAtSmear(diner);
}

}  // namespace babbelwin
