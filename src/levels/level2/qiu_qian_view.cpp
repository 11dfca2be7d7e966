/*
 * The swing game runs in two phases, with the state held in node opacities and the click node.
 * First the baby is dragged onto the swing; the seated baby's OPACITY_DONE then tells grabSwing
 * that the swing may be pushed. While the swing is the click node, each move tilts it and looks
 * for sweets to catch. Letting go clears the click node, looks for a win and lets the swing die
 * down. The idle hint waits from that moment until the next push.
 */
#include "levels/level2/qiu_qian_view.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr std::string_view kBaby = "bb";
constexpr std::string_view kSeatedBaby = "qiuqian/cg_baobao";
constexpr std::string_view kRopes = "cg_qiuqian1";
constexpr std::string_view kBoard = "cg_qiuqian2";
constexpr std::string_view kSweetsHint = "tishi1";
constexpr std::string_view kPushHint = "tishi2";

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
// Ever smaller angles to alternate sides, ending at 0 so that the swing comes to rest straight.
// Seven steps of 0.5 s make 3.5 s.
constexpr std::array kSwingOutDegrees{20.0F, -20.0F, 10.0F, -10.0F, 5.0F, -5.0F, 0.0F};
constexpr float kSwingOutStepSeconds = 0.5F;
constexpr float kIdleSeconds = 10;

Action swingOut() {
    std::vector<Action> steps;
    steps.reserve(kSwingOutDegrees.size());
    for (const float degrees : kSwingOutDegrees) steps.push_back(rotateTo(kSwingOutStepSeconds, degrees));
    return sequence(std::move(steps));
}

}  // namespace

void QiuQianView::onIntroEnd() {
    addUI(stillLayout("qiuqian.csb"));
    part(kHalo).setVisible(false);
    for (const std::string_view hint : {kSweetsHint, kPushHint}) part(hint).setOpacity(OPACITY_ARMED);
    addJinDuTiao();
    // The seated baby is among these children, so it starts armed and can take the dragged baby.
    // Ropes and board keep the look they have in the layout.
    for (Node* child : swing().children()) {
        if (child->name() != kRopes && child->name() != kBoard) child->setOpacity(OPACITY_ARMED);
    }
    bbPos_ = putOffStage(part(kBaby), kOffStageLeft);
    slideHome(part(kBaby), bbPos_, [this] {
        effects().addMoveHead(part(kBaby), part(kSeatedBaby));
        canTouch_ = true;
    });
}

void QiuQianView::onStartOfPlay() {
    for (const std::string_view hint : {kSweetsHint, kPushHint}) part(hint).run(blinkAndFade());
    onAddRandDownWuPin();
}

bool QiuQianView::onTouchBegan(const Touch& touch) {
    if (!canTouch_) return false;
    touchBegin_ = touch.location;
    if (isOn(kBaby, touch)) {
        beginDrag(part(kBaby), touch);
        canTouch_ = false;  // one finger at a time carries the baby
        return true;
    }
    if (grabSwing(touch)) return true;
    tapOverlay(touch);
    return false;
}

void QiuQianView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == nullptr) {
        dragBaby(touch);
        return;
    }
    touchLast_ = touch.location;
    tiltSwing();
    catchSweets();
}

void QiuQianView::onTouchEnded(const Touch& touch) {
    if (getClickNode() != nullptr) {
        letGo();
    } else if (isDragging(part(kBaby))) {
        if (releaseBaby(touch)) onReadGoisTryAgain(true);
        // Given back even if the baby missed its seat: it must be possible to pick it up again,
        // and grabSwing is not reached either without this flag.
        canTouch_ = true;
    }
}

void QiuQianView::dragBaby(const Touch& touch) {
    if (isDragging(part(kBaby)) && takeSeat(part(kSeatedBaby), touch)) {
        onPlayEffect("baobaoxiao.mp3");
        // This marks the seated baby as done as well, which is what grabSwing tests.
        for (Node* child : swing().children()) child->setOpacity(OPACITY_DONE);
        getDropingView()->setVisible(false);
    }
    onDropMove(touch);
}

bool QiuQianView::grabSwing(const Touch& touch) {
    // Getting the baby seated is not enough: the swing stays still until the ready-go node has
    // gone.
    const bool isRunning = part(kSeatedBaby).opacity() == OPACITY_DONE && getReadyGoNode() == nullptr;
    if (!isRunning || !getIsClickNode(swing(), touch.location)) return false;
    getUINode()->stopActions();  // the wait for the idle hint
    stopDecodeTouch();
    part(kPushHint).stopActions();
    part(kPushHint).setOpacity(OPACITY_ARMED);
    swing().stopActions();  // or it would go on swinging out under the finger
    setClickNode(&swing());
    return true;
}

// Not geometry, but a feel: the further the finger is to the side, the more eagerly the swing follows.
void QiuQianView::tiltSwing() {
    // With the swing at x 500, the finger at x 400, the board at y 300 and a touch that began at y
    // 200, pull is 100 and lever 500; tan(0.2) in degrees is about 11.6.
    const float pull = swing().windowPosition().x - touchLast_.x;
    const float lever = swing().part(kBoard).windowPosition().y + touchBegin_.y;
    const auto degrees = static_cast<float>(std::tan(pull / lever) * kDegreesPerRadian);
    // A lever of zero gives an infinite or undefined quotient, whose tangent is not a number. The
    // swing then keeps its angle.
    if (std::isfinite(degrees)) swing().setRotation(degrees);
}

// The face changes at the first catch after the one that filled the bar. It laughs only if the baby caught.
void QiuQianView::catchSweets() {
    for (Sprite* sweet : itemsInLanes(part(kItems))) {
        // The baby comes first in the list because it sits on the swing: a sweet that touches both
        // counts as caught by the baby.
        const Node* catcher = firstHit({&part(kSeatedBaby), &swing()}, sweet->windowPosition());
        if (catcher == nullptr) continue;
        if (!isFull(getJinDuTiao())) {
            raiseBar(getJinDuTiao());
        } else if (catcher == &swing()) {
            showSmile(part(kProgressGroup), kUsualBarName);
        } else {
            showSmile(part(kProgressGroup), part(kHalo));
        }
        burstSweet(*sweet);
        onPlayEffect(kCatchSound);
    }
}

void QiuQianView::letGo() {
    setClickNode(nullptr);
    // Sweets are caught during a push, but the win waits for the release. A bar that is not full
    // never gets as far as win().
    if (isFull(getJinDuTiao()) && win()) onPlayEffect(kWinSound);
    swing().run(sequence({swingOut(), call([this] {
                              part(kPushHint).stopActions();
                              part(kPushHint).run(blinkAndFade());
                          })}));
    // grabSwing stops the actions of the UI node, so a new push within these 10 s cancels the
    // hint.
    getUINode()->after(kIdleSeconds, [this] { decodeTouch(); });
}

void QiuQianView::decodeTouchTimer() {
    stopDecodeTouch();
    if (getClickNode() == nullptr) part(kPushHint).run(blinkAndFade());
}

}  // namespace babbelwin
