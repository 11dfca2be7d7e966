/*
 * Runs the seesaw game in two layouts, one after the other. In the first the babies slide in and
 * are dragged to their places, and once both are seated the countdown opens. onStartOfPlay then
 * swaps in the play layout, where two buttons roll the seesaw and a tick compares the falling
 * sweets with the babies' heads. Each catch raises the bar, and a full bar wins.
 */
#include "levels/level2/qiao_qiao_ban_view.h"

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/sounds.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr std::string_view kLeftButton = "zuo";        // left
constexpr std::string_view kRightButton = "you";       // right
constexpr std::string_view kFirstHead = "cg_bb1_tou";  // tou: head
constexpr std::string_view kSecondHead = "cg_bb2_tou";

constexpr std::string_view kCreakSound = "qiaoqiaoban.mp3";
constexpr Vec2 kLeftEnd{-200, 100};
constexpr Vec2 kRightEnd{200, 100};
constexpr float kRollSeconds = 1;

}  // namespace

void QiaoQiaoBanView::onIntroEnd() {
    addUI(stillLayout("qiaoqiaoban.csb"));
    for (const std::string_view baby : {kFirstBaby, kSecondBaby})
        seesaw().part(baby).setOpacity(OPACITY_ARMED);
    bb1Pos_ = putOffStage(part(kFirstBaby), kOffStageLeft);
    bb2Pos_ = putOffStage(part(kSecondBaby), kOffStageRight);
    slideHome(part(kFirstBaby), bb1Pos_);
    // Set when the second baby arrives. The layout is loaded by then, which lets the touch
    // handlers use the UI node without testing for null.
    slideHome(part(kSecondBaby), bb2Pos_, [this] { canTouch_ = true; });
}

void QiaoQiaoBanView::onStartOfPlay() {
    // The seating layout goes first, so that the lookups below find the parts of the play layout.
    // The bar has to be there before the tick starts, because the tick raises it.
    getUINode()->remove();
    addUI(liveLayout("qiaoqiaoban_0.csb"));
    part(kHalo).setVisible(false);
    sound().onPlayLoopEffect(kCreakSound);
    onAddRandDownWuPin();
    addJinDuTiao();
    decodeTouch();
}

void QiaoQiaoBanView::onExit() {
    PlaygroundGame::onExit();
    // The creak is a loop and does not end by itself, so leaving the view has to stop it.
    sound().onStopLoopEffect(kCreakSound);
}

bool QiaoQiaoBanView::onTouchBegan(const Touch& touch) {
    if (!canTouch_) return false;
    if (grabBaby(touch)) return true;
    if (tapOverlay(touch)) return false;
    return pressButton(touch);
}

// Only the seating layout has babies to grab, and only the play layout has buttons.
bool QiaoQiaoBanView::grabBaby(const Touch& touch) {
    Node* baby = firstHit({getUINode()->find(kFirstBaby), getUINode()->find(kSecondBaby)}, touch.location);
    if (baby != nullptr) beginDrag(*baby, touch);
    return baby != nullptr;
}

bool QiaoQiaoBanView::pressButton(const Touch& touch) {
    const Node* group = getUINode()->find(kButtons);
    if (group == nullptr) return false;
    Node* left = &group->part(kLeftButton);
    const Node* button = firstHit({left, &group->part(kRightButton)}, touch.location);
    if (button == nullptr) return false;
    // A roll that is still under way is stopped first, or two moves would pull the seesaw at the
    // same time.
    seesaw().stopActions();
    seesaw().run(moveTo(kRollSeconds, button == left ? kLeftEnd : kRightEnd));
    return true;
}

// A baby, its place on the seesaw, and the drop area in that place all have the same name.
void QiaoQiaoBanView::onTouchMoved(const Touch& touch) {
    const Node* baby = getDropNode();
    if (baby == nullptr) return;
    Node& place = seesaw().part(baby->name());
    // The baby counts as seated while the finger is still down. The copy is hidden, and the baby
    // drawn in the place is shown instead.
    if (getIsClickNode(place.part(baby->name()), touch.location)) {
        onPlayEffect(kDropSound);
        place.setOpacity(OPACITY_DONE);
        getDropingView()->setVisible(false);
    }
    onDropMove(touch);
}

void QiaoQiaoBanView::onTouchEnded(const Touch& touch) {
    // Lifting the finger stops the seesaw where it is, so how long a button is held decides how
    // far it rolls, up to the end that it reaches after one second.
    seesaw().stopActions();
    // releaseBaby comes first in the test because it must end the drag in every case, also when
    // the other place is still empty.
    if (releaseBaby(touch) && areBothSeated()) onReadGoisTryAgain(true);
}

bool QiaoQiaoBanView::areBothSeated() const {
    return seesaw().part(kFirstBaby).opacity() == OPACITY_DONE &&
           seesaw().part(kSecondBaby).opacity() == OPACITY_DONE;
}

void QiaoQiaoBanView::decodeTouchTimer() {
    const std::vector<Node*> heads{&seesaw().part(kFirstHead), &seesaw().part(kSecondHead)};
    // A sweet is tested as a single point against both heads. burstSweet hides it, and
    // itemsInLanes leaves hidden items out, so the next tick cannot count it again. Each catch
    // adds 10 percent.
    for (Sprite* sweet : itemsInLanes(part(kItems))) {
        if (firstHit(heads, sweet->windowPosition()) == nullptr) continue;
        raiseBar(getJinDuTiao());
        burstSweet(*sweet);
        onPlayEffect(kCatchSound);
    }
    // Tested after the loop, so several catches in one tick still lead to one win. winOnFullBar is
    // true only once, and the laughter does not repeat on later ticks.
    if (winOnFullBar()) onPlayEffect(kWinSound);
}

}  // namespace babbelwin
