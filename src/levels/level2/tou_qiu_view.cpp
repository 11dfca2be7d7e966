#include "levels/level2/tou_qiu_view.h"

#include <algorithm>
#include <utility>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr ItemStream kSweets{kSweetPictures, kKindsOfSweet, kFall, 2, 0.5F};

// The layout's marks; qiu: ball.
constexpr std::string_view kFirstStart = "qiu";
constexpr std::string_view kNearestLanding = "qiu1";
constexpr std::string_view kFurthestLanding = "qiu2";
constexpr std::string_view kLandingHeight = "qiu3";
constexpr std::string_view kBasket = "qiu4";

constexpr float kSecondsBetweenThrows = 1;
constexpr float kThrowSeconds = 0.5F;
constexpr float kArcSeconds = 1;
constexpr float kArcAboveStart = 100;
constexpr float kShotSeconds = 0.5F;
constexpr Vec2 kNetStretch{1, 1.2F};
constexpr float kNetSeconds = 0.3F;

constexpr std::string_view kHint = "tishi";
constexpr std::string_view kHintTick = "decodeTouchTimer2";
constexpr float kHintWaitSeconds = 5;

}  // namespace

void TouQiuView::onIntroEnd() {
    addUI(stillLayout("touqiu.csb"));
    // rengqiu: throwing a ball
    throwers_ = {
        {"touqiu/baobao1", "BBZ_rengqiu.csb", kFirstStart, "qiuqiu", "jindutiao1", "guangquan1", true},
        {"touqiu/baobao2", "BBY_rengqiu.csb", "qiu_", "qiuqiu_", "jindutiao2", "guangquan2"}};
    for (const Thrower& thrower : throwers_) part(thrower.halo).setVisible(false);
    part(kHint).setOpacity(OPACITY_ARMED);
    part(throwers_.back().baby).setVisible(isTwins());
    if (!isTwins()) {
        part(throwers_.back().progress).setVisible(false);
        throwers_.pop_back();
    }
    onReadGoisTryAgain(true);
}

void TouQiuView::onStartOfPlay() {
    addQiuAction();
    for (Thrower& thrower : throwers_) thrower.jinDuTiao = showProgress(part(thrower.progress));
    hintLater();
}

void TouQiuView::addOneItem() {
    addItem(part(kItems), kSweets, dice().between(1, kSweets.kinds));
}

void TouQiuView::addQiuAction() {
    onAddRandDownWuPin(kSweets.period);
    std::vector<Action> turns;
    for (const Thrower& thrower : throwers_) {
        turns.push_back(call([this, &thrower] { addQiu(thrower); }));
        turns.push_back(delay(kSecondsBetweenThrows));
    }
    getUINode()->run(forever(sequence(std::move(turns))));
}

void TouQiuView::addQiu(const Thrower& thrower) {
    showThrow(thrower);
    Sprite& ball = getUINode()->add(create<Sprite>("cg_2/cg_touqiu/cg_qiu.png"));
    ball.setName(thrower.ball);
    ball.setPosition(part(thrower.start).position());
    const Vec2 landing{dice().uniform(part(kNearestLanding).x(), part(kFurthestLanding).x()),
                       part(kLandingHeight).y()};
    ball.run(sequence({jumpTo(kArcSeconds, landing, part(kFirstStart).y() + kArcAboveStart), removeSelf()}));
}

void TouQiuView::showThrow(const Thrower& thrower) {
    part(thrower.baby).setVisible(false);
    const auto standAgain = [this, &thrower] { part(thrower.baby).setVisible(true); };
    add(liveLayout(thrower.animation)).run(sequence({delay(kThrowSeconds), call(standAgain), removeSelf()}));
}

bool TouQiuView::onTouchBegan(const Touch& touch) {
    for (Thrower& thrower : throwers_) {
        Node* ball = ballOf(thrower);
        if (!getIsClickNode(ball, touch.location)) continue;
        shoot(thrower, *ball);
        return true;
    }
    tapOverlay(touch);
    return false;
}

void TouQiuView::shoot(Thrower& thrower, Node& ball) {
    thrower.isQiuFly = true;
    decodeTouch();
    if (thrower.leads) {
        postponeHint();
        onPlayEffect("pailanqiu.mp3");  // slapping the ball
    }
    ball.stopActions();
    ball.run(sequence({moveTo(kShotSeconds, part(kBasket).position()),
                       call([this, &thrower] { land(thrower); }), removeSelf()}));
}

void TouQiuView::land(Thrower& thrower) {
    if (thrower.leads) sound().onPlayEffect("zalankuang.mp3");  // hitting the hoop
    part("touqiu/qiuwang").run(sequence({scaleTo(kNetSeconds, kNetStretch), scaleTo(kNetSeconds, 1)}));
    thrower.isQiuFly = false;
}

void TouQiuView::postponeHint() {
    part(kHint).stopActions();
    part(kHint).setOpacity(OPACITY_ARMED);
    startTick(kHintTick, kTickSeconds, [this] {
        stopTick(kHintTick);
        hintLater();
    });
}

void TouQiuView::hintLater() {
    part(kHint).run(sequence({delay(kHintWaitSeconds), blinkAndFade()}));
}

// A twin smiles as soon as its own bar is full; a baby alone smiles with the win.
void TouQiuView::decodeTouchTimer() {
    const auto isFull = [](const Thrower& thrower) { return thrower.jinDuTiao->percent() == kFullBar; };
    for (Thrower& thrower : throwers_) {
        catchSweet(thrower);
        if (isTwins() && isFull(thrower)) smile(thrower);
    }
    if (!std::all_of(throwers_.begin(), throwers_.end(), isFull) || !win()) return;
    smile(throwers_.front());
    onPlayEffect(kWinSound);
}

void TouQiuView::catchSweet(Thrower& thrower) {
    for (Sprite* sweet : itemsInLane(part(kItems))) {
        if (!thrower.isQiuFly || !getIsClickNode(ballOf(thrower), sweet->windowPosition())) continue;
        thrower.isQiuFly = false;
        thrower.jinDuTiao->setPercent(thrower.jinDuTiao->percent() + kCatchPercent);
        burstSweet(*sweet);
        sound().onPlayEffect(kCatchSound);
    }
}

}  // namespace babbelwin
