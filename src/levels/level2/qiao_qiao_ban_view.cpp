#include "levels/level2/qiao_qiao_ban_view.h"

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

using namespace playground;

// A baby, its place on the seesaw, and the drop area in that place all have the same name.
constexpr std::string_view kFirstBaby = "baobao1";
constexpr std::string_view kSecondBaby = "baobao2";

constexpr std::string_view kCreakSound = "qiaoqiaoban.mp3";
constexpr Vec2 kLeftEnd{-200, 100};
constexpr Vec2 kRightEnd{200, 100};
constexpr float kRollSeconds = 1;

}  // namespace

void QiaoQiaoBanView::onIntroEnd() {
    addUI(stillLayout("qiaoqiaoban.csb"));
    for (const std::string_view baby : {kFirstBaby, kSecondBaby})
        seesaw().part(baby).setOpacity(OPACITY_ARMED);
    slideIn(part(kFirstBaby), kOffStageLeft);
    slideIn(part(kSecondBaby), kOffStageRight, [this] { canTouch_ = true; });
}

void QiaoQiaoBanView::onStartOfPlay() {
    getUINode()->remove();
    addUI(liveLayout("qiaoqiaoban_0.csb"));
    part(kHalo).setVisible(false);
    sound().onPlayLoopEffect(kCreakSound);
    onAddRandDownWuPin(kQuickSweets.period);
    addJinDuTiao();
    decodeTouch();
}

void QiaoQiaoBanView::onExit() {
    PlaygroundGame::onExit();
    sound().onStopLoopEffect(kCreakSound);
}

void QiaoQiaoBanView::addOneItem() {
    addItemInItsLane(part(kItems), kQuickSweets);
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
    Node* left = getUINode()->find("anniu/zuo");  // buttons: left, right
    const Node* button = firstHit({left, getUINode()->find("anniu/you")}, touch.location);
    if (button == nullptr) return false;
    seesaw().stopActions();
    seesaw().run(moveTo(kRollSeconds, button == left ? kLeftEnd : kRightEnd));
    return true;
}

void QiaoQiaoBanView::onTouchMoved(const Touch& touch) {
    const Node* baby = getDropNode();
    if (baby == nullptr) return;
    Node& place = seesaw().part(baby->name());
    if (getIsClickNode(place.part(baby->name()), touch.location)) {
        onPlayEffect(kSeatSound);
        place.setOpacity(OPACITY_DONE);
        getDropingView()->setVisible(false);
    }
    onDropMove(touch);
}

void QiaoQiaoBanView::onTouchEnded(const Touch& touch) {
    seesaw().stopActions();
    if (releaseBaby(touch) && areBothSeated()) onReadGoisTryAgain(true);
}

bool QiaoQiaoBanView::areBothSeated() const {
    return seesaw().part(kFirstBaby).opacity() == OPACITY_DONE &&
           seesaw().part(kSecondBaby).opacity() == OPACITY_DONE;
}

void QiaoQiaoBanView::decodeTouchTimer() {
    const std::vector<Node*> heads{&seesaw().part("cg_bb1_tou"), &seesaw().part("cg_bb2_tou")};
    for (Sprite* sweet : itemsInLanes(part(kItems))) {
        if (firstHit(heads, sweet->windowPosition()) == nullptr) continue;
        raiseBar();
        burstSweet(*sweet);
        onPlayEffect(kCatchSound);
    }
    if (winOnFullBar()) onPlayEffect(kWinSound);
}

}  // namespace babbelwin
