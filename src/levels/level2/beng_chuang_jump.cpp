// The trampoline in the air: one attempt, from the countdown to the landing.
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/ui/text.h"
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level2/beng_chuang_view.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr std::string_view kJumper = "bb1";
constexpr std::string_view kHeightField = "TextField_2";
constexpr std::string_view kCountField = "TextField_4";
constexpr std::string_view kSweetName = "tangguo";
constexpr std::string_view kCloudName = "yuncai";

constexpr ItemStream kSweets{
    .pictures = kSweetPictures, .kinds = 3, .rise = kFall, .seconds = 2.5F, .period = 1};
constexpr ItemStream kClouds{
    .pictures = "cg_2/cg_daoju/cg_yun", .kinds = 3, .rise = kFall, .seconds = kSweets.seconds};
constexpr int kOneInHowManyIsCloud = 6;
constexpr int kLanes = 3;

constexpr float kClimbStep = 50;
constexpr float kClimbStepSeconds = 0.2F;
constexpr float kHighestClimb = 10000;

constexpr float kSecondsToTakeHold = 1;
constexpr float kQuickSinkSeconds = 1;
constexpr float kSlowSinkSeconds = 2;
constexpr float kWaitForAgain = 0.5F;

std::string plainNumber(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

}  // namespace

void BengChuangView::addJumpingLayout() {
    kaiXinNode_ = add(liveLayout("1_BBZ_KAIXIN_FEI.csb"));
    kaiXinNode_->part(kHint).run(blinkAndFade());
    keepOnTheGround(kaiXinNode_->part("castle"));
    isHold_ = false;
}

// The lawn belongs to the sky's layout, which is fitted to the window in another way than what stands on it.
void BengChuangView::keepOnTheGround(Node& node) {
    node.run(forever(call([this, &node, home = node.y()] {
        node.setY(home + (sky().y() - bgPos_.y) * getUIBgNode()->scale() / fitScale());
    })));
}

void BengChuangView::onAddRandDownWuPin() {
    addOneItem();
    kaiXinNode_->part(kItems).after(kSweets.period, [this] {
        if (!hasEnoughSweets()) onAddRandDownWuPin();
    });
    if (isBgStop_) return;
    onBgUp();
    kaiXinNode_->after(kSecondsToTakeHold, [this] { checkHold(); });
}

void BengChuangView::addOneItem() {
    const bool isCloud = dice().below(kOneInHowManyIsCloud) == 0;
    const ItemStream& stream = isCloud ? kClouds : kSweets;
    const int kind = dice().between(1, stream.kinds);
    const Weak<Node> lane = kaiXinNode_->part(kItems).findByTag(dice().between(1, kLanes));
    addItem(*lane, stream, kind).setName(isCloud ? kCloudName : kSweetName);
}

void BengChuangView::checkHold() {
    if (isHold_) return;
    isBgStop_ = true;
    sink(kSlowSinkSeconds, [this] {
        endAttempt();
        onReadGoisTryAgain(false);
    });
}

// It is the sky that moves. A step of the climb also ends a sinking, so a late finger can save an attempt.
void BengChuangView::onBgUp() {
    sky().setY(std::round(sky().y()));  // a step that was cut short must not put a fraction on the counter
    kaiXinNode_->part<Text>(kHeightField).setText(plainNumber(std::abs(sky().y())));
    sky().stopActions();
    if (sky().y() <= -kHighestClimb) return;
    sky().run(sequence({moveBy(kClimbStepSeconds, {0, -kClimbStep}), call([this] {
                            if (!isBgStop_) onBgUp();
                        })}));
}

bool BengChuangView::holdJumper(const Touch& touch) {
    if (!kaiXinNode_ || !getIsClickNode(kaiXinNode_->part(kJumper), touch.location)) return false;
    setClickNode(&kaiXinNode_->part(kJumper));
    isBgStop_ = false;
    isHold_ = true;
    showCount();  // letting go has cost the sweets, even if this saves the attempt
    return true;
}

void BengChuangView::steerJumper(const Touch& touch) {
    Node& jumper = *getClickNode();
    const float fingerX = jumper.toParentSpace(touch.location).x;
    const Vec2 head = jumper.parent()->toWindow({fingerX, jumper.y() + jumper.size().height});
    for (Sprite* item : itemsInLanes(kaiXinNode_->part(kItems))) {
        if (!getIsClickNodeRect(*item, head, kCatchSquare)) continue;
        if (item->name() == kCloudName) {
            hitCloud(*item);
            continue;
        }
        catchSweet(*item);
        if (hasEnoughSweets()) return;
    }
    jumper.setX(fingerX);
}

void BengChuangView::catchSweet(Sprite& sweet) {
    burstSweet(sweet);
    onPlayEffect(kCatchSound);
    ++tangGuoNum_;
    showCount();
    if (!hasEnoughSweets()) return;
    canTouch_ = false;
    sink(kQuickSinkSeconds);
}

void BengChuangView::showCount() {
    kaiXinNode_->part<Text>(kCountField).setText(std::to_string(tangGuoNum_));
}

void BengChuangView::hitCloud(Node& cloud) {
    canTouch_ = false;
    cloud.setVisible(false);
    kaiXinNode_->part(kItems).stopActions();
    loseAttempt(kSlowSinkSeconds);
}

void BengChuangView::letGo() {
    setClickNode(nullptr);
    if (hasEnoughSweets()) {
        winAttempt();
        return;
    }
    isBgStop_ = true;
    loseAttempt(kQuickSinkSeconds);
}

void BengChuangView::winAttempt() {
    if (!win()) return;
    for (const std::string_view field :
         {"TextField_1", "TextField_2", "TextField_3", "TextField_4", "TextField_5", "TextField_4_0"}) {
        kaiXinNode_->part(field).setVisible(false);
    }
    sink(kQuickSinkSeconds, [this] { onPlayEffect(kWinSound); });
}

void BengChuangView::loseAttempt(float sinkSeconds) {
    tangGuoNum_ = 0;
    sink(sinkSeconds, [this] {
        endAttempt();
        getUINode()->after(kWaitForAgain, [this] {
            onPlayEffect("gameover.mp3");
            onReadGoisTryAgain(false);
        });
    });
}

// The castle takes over from the jumping layout's, so that the lawn is never empty before "again".
void BengChuangView::endAttempt() {
    trampoline().setVisible(true);
    kaiXinNode_->remove();
}

// Takes the place of whatever the sky was doing, so only the last way of ending an attempt is carried out.
void BengChuangView::sink(float seconds, std::function<void()> onGround) {
    sky().stopActions();
    sky().run(sequence({moveTo(seconds, bgPos_), call(std::move(onGround))}));
}

}  // namespace babbelwin
