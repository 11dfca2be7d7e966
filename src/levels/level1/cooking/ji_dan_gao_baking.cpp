// The sponge cake, from the oven's arrival to the cake on its plate.
#include "framework/game.h"
#include "levels/level1/cooking/ji_dan_gao_parts.h"
#include "levels/level1/cooking/ji_dan_gao_view.h"

namespace babbelwin {

using namespace cake;

namespace {

constexpr std::string_view kDoorOpensSound = "kaoxiangkai.mp3";
constexpr std::string_view kDoorShutsSound = "kaoxiangguai.mp3";
constexpr std::string_view kMouldInSound = "fangrudangao.mp3";
constexpr std::string_view kKnobSound = "dangaokaiguan.mp3";
constexpr std::string_view kBakedSound = "kaiguan.mp3";
constexpr std::string_view kHeldCakePicture = "cg_1/cg_tanchu/jidangao/rl_dg.png";

constexpr float kBakingSeconds = 3;
// The knob jumps here and turns back to 45 degrees, 99.56 degrees in the three seconds of baking.
constexpr float kKnobWoundDegrees = -54.56F;
constexpr float kKnobRestDegrees = 45;
constexpr Vec2 kUnrisenScale{0.9F, 0.3F};
constexpr Vec2 kOvenExit{1000, 0};
constexpr float kAdmireSeconds = 1;

}  // namespace

void JiDanGaoView::addOven() {
    const auto hint = [this] {
        // A quick child opens the door while the oven still grows.
        if (isDone(kDoor) && isArmed(kShelf)) effects().addClickHead(part(kDoor));
    };
    // The oven grows from the scale of 0 that onInitJiDanGao gave it.
    part(kOven).run(sequence({scaleTo(kToolSeconds, 1), call(hint)}));
}

void JiDanGaoView::setDoorOpen(bool open) {
    // The opacity of kDoor is the state that the touch and drop tests read; kOpenDoor is only the
    // picture to go with it.
    part(kDoor).setOpacity(open ? OPACITY_ARMED : OPACITY_DONE);
    part(kOpenDoor).setVisible(open);
}

void JiDanGaoView::openDoor(const Node& hintFrom, const Node& hintTo) {
    effects().removeClickHead();
    onPlayEffect(kDoorOpensSound);
    setDoorOpen(true);
    // The caller names the next drag: the mould to the shelf before baking, the cake to its mould
    // after it.
    effects().addMoveHead(hintFrom, hintTo);
}

void JiDanGaoView::shutDoor() {
    onPlayEffect(kDoorShutsSound);
    setDoorOpen(false);
    effects().addClickHead(part(kKnob));
}

void JiDanGaoView::putMouldIn() {
    acceptDrop(part(kShelf), kMouldInSound);
    part(kMouldInOven).setOpacity(OPACITY_DONE);
    // An armed sponge tells touchOven that there is something raw inside, so the next tap on the
    // door shuts it.
    arm({kSponge});
}

// The knob is the timer.
void JiDanGaoView::bake() {
    Node& knob = part(kKnob);
    // The mark stays for good: it keeps the knob from being turned twice and the door from
    // reacting while the cake bakes.
    knob.setTag(TAG_MARKED);
    effects().removeClickHead();
    onPlayEffect(kKnobSound);
    part(kThermometer).setOpacity(OPACITY_DONE);
    part(kHeat).setVisible(true);
    part(kSponge).setScale(kUnrisenScale);
    // The sponge reaches OPACITY_DONE as the knob comes to rest, after the same three seconds, and
    // only then can the door be opened.
    part(kSponge).run(parallel({fadeTo(kBakingSeconds, OPACITY_DONE), scaleTo(kBakingSeconds, 1)}));
    knob.setRotation(kKnobWoundDegrees);
    knob.run(sequence({rotateTo(kBakingSeconds, kKnobRestDegrees), call([this] { onBaked(); })}));
}

void JiDanGaoView::onBaked() {
    part(kHeat).setVisible(false);
    onPlayEffect(kBakedSound);
    effects().addClickHead(part(kDoor));
}

void JiDanGaoView::takeCakeOut(const Touch& touch) {
    // The shelf itself is the dragged tool, so onToolMoved and onToolPlaced know the cake by
    // kShelf.
    beginDrag(part(kShelf), touch, kHeldCakePicture);
    part(kMouldGroup).setVisible(true);
    armChildren(part(kMouldGroup));
}

void JiDanGaoView::onEnd() {
    setDoorOpen(false);
    onPlayEffect(kToolSound);
    part(kOven).run(
        sequence({goOut(part(kOven).position() + kOvenExit), call([this] { playRecipeDone(); })}));
    serveFood();
    // The second counts from the start of the oven's exit, which takes half of it; the other half
    // is left for the effect. handBack asks for the food again, which does nothing after the call
    // above.
    after(kAdmireSeconds, [this] { handBack(); });
}

}  // namespace babbelwin
