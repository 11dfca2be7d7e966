// The sponge cake's set-up and touches. What they start is in ji_dan_gao_batter.cpp and
// ji_dan_gao_baking.cpp.
#include "levels/level1/cooking/ji_dan_gao_view.h"

#include <array>
#include <utility>

#include "framework/game.h"
#include "levels/level1/cooking/ji_dan_gao_parts.h"

namespace babbelwin {

using namespace cake;

namespace {

constexpr std::string_view kHeldBowlPicture = "cg_1/cg_tanchu/jidangao/rl_w.png";
constexpr std::string_view kHeldMouldPicture = "cg_1/cg_tanchu/jidangao/rl_dy.png";

// Each tool fits only the place beside it, and these three need nothing but acceptDrop. The bowl,
// the mould and the cake have their own tests in onToolMoved.
constexpr std::array kToolsAndPlaces{std::pair{kEgg, kEggInBowl}, std::pair{kShaker, kShakerOverBowl},
                                     std::pair{kMixer, kMixerInBowl}};

}  // namespace

void JiDanGaoView::onInitJiDanGao() {
    part(kOven).setScale(0);
    arm({kShelf, kThermometer, kPouringBowl, kCakePlace});
    part(kHeat).setVisible(false);
    part(kPouringBowl).part(kStream).setVisible(false);
    // The exceptions keep the look that the layout gives them. The batter is armed here, which
    // holds the game in its first half.
    armChildren(part(kMould), {"moju_", "moju"});
    armChildren(part(kBowlGroup), {kShadowName, "wan", "wan_"});
    // This has to follow armChildren, which would overwrite it: sprinkle adds to the value set
    // here.
    part(kSalt).setOpacity(OPACITY_INACTIVE);
    jiDanPos_ = park(kEgg, kFarOffStage);
    jiaoBanJiPos_ = park(kMixer, kFarOffStage);
    yanPingPos_ = park(kShaker, kFarOffStage);
    // The egg enters at jiDanPos_, so it must have been parked before.
    addEgg();
}

bool JiDanGaoView::onTouchBegan(const Touch& touch) {
    // With the cake out, the leaving oven is not to open again.
    if (isDone(kCakePlace)) return false;
    return isDone(kBatterInMould) ? touchOven(touch) : touchIngredients(touch);
}

bool JiDanGaoView::touchIngredients(const Touch& touch) {
    // The egg needs no mark and can be caught while it is still coming in; the shaker and the
    // mixer must wait for theirs.
    if (pickUp(kEgg, touch)) return true;
    if (isOn(kEggInBowl, touch) && isDone(kEggInBowl)) {
        crackEgg();
        return true;
    }
    if (isMarked(kShaker) && pickUp(kShaker, touch)) return true;
    if (isMarked(kMixer) && isOn(kMixer, touch)) {
        pickUpMixer(touch);
        return true;
    }
    if (isOn(kMixerInBowl, touch) && isDone(kMixerInBowl)) {
        startMixing();
        return false;
    }
    if (!isDone(kBatter) || !pickUp(kBowl, touch, kHeldBowlPicture)) return false;
    // Only after the pick-up has succeeded, or a touch beside the bowl would hide its batter.
    setBatterShown(false);
    return true;
}

bool JiDanGaoView::touchOven(const Touch& touch) {
    const bool onDoor = isOn(kDoor, touch);
    // The oven's states follow from shelf, sponge, door and knob. An armed shelf is empty: the
    // mould can be lifted, or the door opened. With the mould in and the sponge armed, the door
    // shuts, and then the knob bakes. With the sponge done, the door opens again and the cake can
    // be taken.
    if (isArmed(kShelf)) {
        // The mould may be lifted while the door is shut, but onToolMoved lets it in only when the
        // door is open.
        if (!onDoor) return pickUp(kMould, touch, kHeldMouldPicture);
        openDoor(part(kMould), part(kShelf));
    } else if (onDoor && isArmed(kSponge) && !isMarked(kKnob)) {
        shutDoor();
    } else if (isOn(kKnob, touch) && isDone(kDoor) && !isMarked(kKnob)) {
        bake();
    } else if (onDoor && isDone(kSponge) && isDone(kDoor)) {
        openDoor(part(kCakeGrip), part(kMould));
    } else if (isOn(kCakeGrip, touch) && isArmed(kDoor) && isDone(kSponge)) {
        takeCakeOut(touch);
        return true;
    }
    return false;
}

void JiDanGaoView::onToolMoved(Node& tool, const Touch& touch) {
    for (const auto& [name, place] : kToolsAndPlaces) {
        if (isPart(tool, name) && isFreeTarget(part(place), touch.location)) acceptDrop(part(place));
    }
    if (isPart(tool, kBowl) && isFreeTarget(part(kPouringBowl), touch.location)) pour();
    if (isPart(tool, kMould) && isOn(kShelf, touch) && isArmed(kDoor)) putMouldIn();
    if (isPart(tool, kShelf) && isOn(kCakePlace, touch)) {
        // Filling this place also stops onTouchBegan from answering any further touch.
        acceptDrop(part(kCakePlace), {});
        QuibEffectManager::addFinishedPar(part(kCakePlace));
    }
}

void JiDanGaoView::onToolReleased(Node& tool, const Touch& touch) {
    // The batter returns only when the bowl's copy has flown home. This is asked before the base
    // method, which ends the drag; a bowl that was taken keeps its batter hidden.
    if (isPart(tool, kBowl) && !isDropTaken()) after(kFlyBackSeconds, [this] { setBatterShown(true); });
    CookingView::onToolReleased(tool, touch);
}

// This runs when the finger lifts, so the salt waits for the release. The bowl is missing here
// because pour began during the drag.
void JiDanGaoView::onToolPlaced(Node& tool) {
    if (isPart(tool, kEgg)) effects().addClickHead(part(kEggInBowl));
    if (isPart(tool, kShaker)) shakeSalt();
    if (isPart(tool, kMixer)) effects().addClickHead(part(kMixerInBowl));
    if (isPart(tool, kMould)) effects().addClickHead(part(kDoor));
    if (isPart(tool, kShelf)) onEnd();
}

}  // namespace babbelwin
