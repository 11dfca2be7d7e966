// The trampoline on the ground: the pump, the baby's way onto the castle, and the overlay.
#include "levels/level2/beng_chuang_view.h"

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/sounds.h"

namespace babbelwin {
namespace {

constexpr std::string_view kBaby = "baobao_left";
constexpr std::string_view kSeat = "tiaochuang/baobao_left";
constexpr std::string_view kFlatCastle = "tiaochuang/qidian";
constexpr std::string_view kHose = "tiaochuang/qiguan";
constexpr std::string_view kHoseShadow = "tiaochuang/qiguan_yingzi";
constexpr std::string_view kPump = "tiaochuang/daqi";
constexpr std::string_view kCastle = "tiaochuang/wancheng";  // finished
constexpr std::string_view kCastleShadow = "tiaochuang/wancheng_yingzi";

constexpr std::string_view kInflatingSound = "qidiantanqi.mp3";  // the cushion springs up
constexpr float kInflatingSeconds = 2.9F;
// Counted from the tap on the pump, like kInflatingSeconds. 4 is more than 2.9, so the baby sets
// off about 1.1 seconds after the castle has finished inflating.
constexpr float kBabyWaitSeconds = 4;

}  // namespace

void BengChuangView::onIntroEnd() {
    addUI(liveLayout("bengchuang.csb"));
    onInitQiDian();
    onAddQiDian();
}

// Runs once the layout is loaded. Each putOffStage call gives the place that the later slide needs
// as its target, so the places are taken here, before anything slides in.
void BengChuangView::onInitQiDian() {
    bgPos_ = sky().position();
    keepOnTheGround(part("scenery"));
    qiDianPos_ = putOffStage(part(kFlatCastle), kOffStageLeft);
    qiGuanPos_ = putOffStage(part(kHose), kOffStageLeft);
    daQiPos_ = putOffStage(part(kPump), kOffStageLeft);
    bbPos_ = putOffStage(part(kBaby), kOffStageLeft);
    part(kBaby).setVisible(false);  // a very wide window would show it waiting, and let it be dragged
    // Opacity doubles as state here. The seat has to start at OPACITY_ARMED, because takeSeat
    // accepts a baby in that state alone, and tapPump reads it to see whether the hint is still
    // needed.
    for (const std::string_view path : {kSeat, kHoseShadow, kCastleShadow, kCastle})
        part(path).setOpacity(OPACITY_ARMED);
}

void BengChuangView::onAddQiDian() {
    onPlayEffect(kToolSound);
    slideHome(part(kFlatCastle), qiDianPos_);
    // The zero delay sets the hose and the pump off without waiting for the castle's slide to end.
    part(kFlatCastle).after(0, [this] { addHoseAndPump(); });
}

void BengChuangView::addHoseAndPump() {
    onPlayEffect(kToolSound);
    slideHome(part(kHose), qiGuanPos_, [this] { part(kHoseShadow).setOpacity(OPACITY_DONE); });
    slideHome(part(kPump), daQiPos_, [this] {
        // A quick child has tapped the pump on its way in, and nothing would take the hint away again.
        if (trampoline().tag() != TAG_MARKED) effects().addClickHead(part(kPump), HEAD_CENTER);
    });
}

bool BengChuangView::onTouchBegan(const Touch& touch) {
    // The UI node is missing until onIntroEnd has run, and the part lookups below need it. An
    // attempt that has reached 25 sweets takes no more touches.
    if (hasEnoughSweets() || getUINode() == nullptr || !canTouch_) return false;
    // tapPump gives no result, so the same touch is still offered to the baby, the overlay and the
    // jumper, in that order.
    tapPump(touch);
    if (grabBaby(touch)) return true;
    if (tapOverlay(touch)) return false;
    return holdJumper(touch);
}

void BengChuangView::onTouchMoved(const Touch& touch) {
    if (getClickNode() != nullptr) {
        steerJumper(touch);
    } else if (isDragging(part(kBaby))) {
        dragBaby(touch);
    }
}

// The click node goes with its jumping layout: a finger that has outstayed an attempt does nothing.
void BengChuangView::onTouchEnded(const Touch& touch) {
    if (getClickNode() != nullptr) {
        // A jumper that is being held comes before a drag. Without one, the countdown opens only
        // when releaseBaby reports that the baby was seated; a baby dropped elsewhere leaves the
        // game as it was.
        letGo();
    } else if (releaseBaby(touch)) {
        onReadGoisTryAgain(true);
    }
}

// The tag on the trampoline makes the pump work once, and addHoseAndPump reads it to leave out a
// hint that has come too late.
void BengChuangView::tapPump(const Touch& touch) {
    if (!isOn(kPump, touch) || trampoline().tag() == TAG_MARKED) return;
    trampoline().setTag(TAG_MARKED);
    // The filling castle is a layout of its own that plays in place of the trampoline.
    // finishInflating removes it and shows the trampoline again.
    trampoline().setVisible(false);
    effects().removeClickHead();
    sound().onPlayLoopEffect(kInflatingSound);
    daQiNode_ = add(liveLayout("2_daqi.csb"));
    daQiNode_->after(kInflatingSeconds, [this] { finishInflating(); });

    // Checked when the slide ends and not when it starts, since a child can seat the baby while it
    // is still moving in.
    const auto pointToSeat = [this] {
        if (part(kSeat).opacity() == OPACITY_ARMED) effects().addMoveHead(part(kBaby), part(kSeat));
    };
    // show() is needed because onInitQiDian made the baby invisible.
    part(kBaby).run(
        sequence({delay(kBabyWaitSeconds), show(), moveTo(kSlideInSeconds, bbPos_), call(pointToSeat)}));
}

void BengChuangView::finishInflating() {
    sound().onStopLoopEffect(kInflatingSound);
    daQiNode_->remove();
    for (const std::string_view path : {kCastle, kCastleShadow}) part(path).setOpacity(OPACITY_DONE);
    // The flat castle, hose, shadow and pump give way to the finished castle. This happens while
    // the whole trampoline is still hidden, so the change is not seen.
    for (const std::string_view path : {kHose, kHoseShadow, kPump, kFlatCastle})
        part(path).setOpacity(OPACITY_ARMED);
    trampoline().setVisible(true);
}

bool BengChuangView::grabBaby(const Touch& touch) {
    if (!isOn(kBaby, touch)) return false;
    effects().removeMoveHead();
    beginDrag(part(kBaby), touch);
    return true;
}

// The seat is taken as soon as the finger passes over it, not on release. takeSeat then marks it
// as filled and refuses from there on, so the dragged copy is hidden just once.
void BengChuangView::dragBaby(const Touch& touch) {
    if (takeSeat(part(kSeat), touch)) getDropingView()->setVisible(false);
    onDropMove(touch);
}

// Called by onReadGoisTryAgain before the overlay is created, so the options set here are the ones
// it starts with. The crouching baby stands in for the trampoline until onStartOfPlay removes it.
void BengChuangView::prepareOverlay(ReadyGo::Options& options) {
    trampoline().setVisible(false);
    xuLiNode_ = add(liveLayout("2_xuli_BB1.csb"));
    options.startDelay = 0;
    options.onButtonReady = [this] { canTouch_ = true; };
}

void BengChuangView::onStartOfPlay() {
    xuLiNode_->remove();
    isBgStop_ = false;
    // The count starts again with each attempt. Left at 25 or more, it would make onTouchBegan
    // refuse every touch.
    tangGuoNum_ = 0;
    addJumpingLayout();
    onAddRandDownWuPin();
}

}  // namespace babbelwin
