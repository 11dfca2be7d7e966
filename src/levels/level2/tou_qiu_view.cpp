/*
 * Balls and sweets are spawned by repeating actions, while the catching is done in a tick that the
 * taps start. A tap turns a ball from its arc towards the basket and records it as that baby's
 * shot; the tick compares the shot with the sweets until it has caught one or has landed. The
 * methods are written once for both babies: a Thrower carries the names, and barOf, isQiuFly and
 * shotOf pick the matching state. With twins, both bars must be full for the win.
 */
#include "levels/level2/tou_qiu_view.h"

#include <algorithm>
#include <vector>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr ItemStream kSweets{
    .pictures = kSweetPictures, .kinds = kKindsOfSweet, .rise = kFall, .seconds = 2, .period = 0.5F};

// The ball names of the two throwers must differ, because ballAt finds a baby's balls by name
// alone.
constexpr TouQiuView::Thrower kFirst{.isFirst = true,
                                     .baby = "touqiu/baobao1",
                                     .animation = "BBZ_rengqiu.csb",
                                     .start = "qiu",
                                     .ball = "qiuqiu",
                                     .progress = "jindutiao1",
                                     .halo = "guangquan1"};
constexpr TouQiuView::Thrower kSecond{.isFirst = false,
                                      .baby = "touqiu/baobao2",
                                      .animation = "BBY_rengqiu.csb",
                                      .start = "qiu_",
                                      .ball = "qiuqiu_",
                                      .progress = "jindutiao2",
                                      .halo = "guangquan2"};

// The layout's marks.
constexpr std::string_view kNearestLanding = "qiu1";
// The first two marks give the range of x for a landing, the third only its y.
constexpr std::string_view kFurthestLanding = "qiu2";
constexpr std::string_view kLandingHeight = "qiu3";
constexpr std::string_view kBasket = "qiu4";

constexpr float kSecondsBetweenThrows = 1;
constexpr float kThrowSeconds = 0.5F;
constexpr float kArcSeconds = 1;
constexpr float kArcAboveStart = 100;
constexpr float kShotSeconds = 0.5F;
constexpr std::string_view kNet = "touqiu/qiuwang";  // net
constexpr Vec2 kNetStretch{1, 1.2F};
constexpr float kNetSeconds = 0.3F;

constexpr std::string_view kHintTick = "decodeTouchTimer2";
constexpr float kHintWaitSeconds = 5;

}  // namespace

TouQiuView::TouQiuView() : PlaygroundGame(Awards::Both, kSweets) {}

void TouQiuView::onIntroEnd() {
    addUI(stillLayout("touqiu.csb"));
    for (const std::string_view halo : {kFirst.halo, kSecond.halo}) part(halo).setVisible(false);
    part(kHint).setOpacity(OPACITY_ARMED);
    part(kSecond.baby).setVisible(isTwins());
    if (!isTwins()) part(kSecond.progress).setVisible(false);
    onReadGoisTryAgain(true);
}

void TouQiuView::onStartOfPlay() {
    addQiuAction();
    addJinDuTiao();
    hintLater();
}

// The second bar exists for twins only. barOf(kSecond) dereferences it, so it may be asked for
// only when isTwins() holds.
void TouQiuView::addJinDuTiao() {
    PlaygroundGame::addJinDuTiao(kFirst.progress);
    if (isTwins()) jinDuTiao2_ = showProgress(part(kSecond.progress));
}

void TouQiuView::addOneItem() {
    addItem(part(kItems), kSweets, dice().between(1, kSweets.kinds));
}

void TouQiuView::addQiuAction() {
    onAddRandDownWuPin();
    // Each turn ends with a wait of 1 s, so a baby alone throws every second, and each twin every
    // two seconds.
    const Action firstTurn = sequence({call([this] { addQiu(); }), delay(kSecondsBetweenThrows)});
    const Action secondTurn = sequence({call([this] { addQiu2(); }), delay(kSecondsBetweenThrows)});
    getUINode()->run(forever(isTwins() ? sequence({firstTurn, secondTurn}) : firstTurn));
}

void TouQiuView::addQiu() {
    showThrow(kFirst, rengQiuNode1_);
    throwBall(kFirst);
}

void TouQiuView::addQiu2() {
    showThrow(kSecond, rengQiuNode2_);
    throwBall(kSecond);
}

void TouQiuView::showThrow(const Thrower& thrower, Weak<Node>& animation) {
    // The weak reference empties once the animation has removed itself. Until then a second one
    // would be laid over the first.
    if (animation) return;
    part(thrower.baby).setVisible(false);
    // The standing baby was hidden for the animation and is shown again just before the animation
    // goes, so that there is no moment without a baby.
    const auto standAgain = [this, baby = thrower.baby] { part(baby).setVisible(true); };
    animation = add(liveLayout(thrower.animation));
    animation->run(sequence({delay(kThrowSeconds), call(standAgain), removeSelf()}));
}

void TouQiuView::throwBall(const Thrower& thrower) {
    Sprite& ball = getUINode()->add(create<Sprite>("cg_2/cg_touqiu/cg_qiu.png"));
    ball.setName(thrower.ball);
    ball.setPosition(part(thrower.start).position());
    const Vec2 landing{dice().uniform(part(kNearestLanding).x(), part(kFurthestLanding).x()),
                       part(kLandingHeight).y()};
    // Both babies' arcs take their height from the first baby's start. A ball that is not tapped
    // removes itself at the end of its arc.
    ball.run(sequence({jumpTo(kArcSeconds, landing, part(kFirst.start).y() + kArcAboveStart), removeSelf()}));
}

bool TouQiuView::onTouchBegan(const Touch& touch) {
    if (getUINode() == nullptr) return false;
    // One touch takes one ball at most, the first baby's before the second's. Without twins no
    // ball bears the second name, so that search finds nothing.
    if (tapBall(kFirst, touch) || tapBall(kSecond, touch)) return true;
    tapOverlay(touch);
    return false;
}

// Only the first baby's balls sound, and put the hint off.
bool TouQiuView::tapBall(const Thrower& thrower, const Touch& touch) {
    Node* ball = ballAt(thrower, touch.location);
    if (ball == nullptr) return false;
    // The flag and the shot belong together and are set before the tick starts, since catchSweet
    // reads both.
    isQiuFly(thrower) = true;
    shotOf(thrower) = ball;
    decodeTouch();
    if (thrower.isFirst) {
        part(kHint).stopActions();
        part(kHint).setOpacity(OPACITY_ARMED);
        decodeTouch2();
        onPlayEffect("pailanqiu.mp3");  // slapping the ball
    }
    // Otherwise the arc would go on pulling at the ball, and its removeSelf would take the ball
    // away during the shot.
    ball->stopActions();
    // land must come before removeSelf, as it still uses the ball. The thrower is copied because
    // the callback outlives this call.
    ball->run(sequence({moveTo(kShotSeconds, part(kBasket).position()),
                        call([this, thrower, ball] { land(thrower, *ball); }), removeSelf()}));
    return true;
}

Node* TouQiuView::ballAt(const Thrower& thrower, Vec2 point) const {
    std::vector<Node*> balls = getUINode()->childrenNamed(thrower.ball);
    // Later children are drawn on top, so the reversed list makes firstHit return the ball the
    // child sees.
    std::ranges::reverse(balls);
    return firstHit(balls, point);
}

// A ball tapped after this one may still be on its way, and keeps its chance of a sweet.
void TouQiuView::land(const Thrower& thrower, const Node& ball) {
    if (thrower.isFirst) sound().onPlayEffect("zalankuang.mp3");  // hitting the hoop
    part(kNet).run(sequence({scaleTo(kNetSeconds, kNetStretch), scaleTo(kNetSeconds, 1)}));
    if (shotOf(thrower).get() == &ball) isQiuFly(thrower) = false;
}

void TouQiuView::decodeTouch2() {
    startTick(kHintTick, kTickSeconds, [this] { decodeTouchTimer2(); });
}

void TouQiuView::decodeTouchTimer2() {
    // The tick serves as a single delay: it stops itself at once, and the hint then waits another
    // 5 s.
    stopTick(kHintTick);
    hintLater();
}

void TouQiuView::hintLater() {
    part(kHint).run(sequence({delay(kHintWaitSeconds), blinkAndFade()}));
}

// A twin smiles as soon as its own bar is full; a baby alone smiles with the win.
void TouQiuView::decodeTouchTimer() {
    // Sweets are caught before the bars are looked at, so a catch that fills the last bar wins in
    // the same tick.
    catchSweet(kFirst);
    if (isTwins()) {
        catchSweet(kSecond);
        smileIfFull(kFirst);
        smileIfFull(kSecond);
        if (!isFull(barOf(kSecond))) return;
    }
    if (!isFull(barOf(kFirst)) || !win()) return;
    smileIfFull(kFirst);
    onPlayEffect(kWinSound);
}

void TouQiuView::catchSweet(const Thrower& thrower) {
    for (Sprite* sweet : itemsInLane(part(kItems))) {
        if (!isQiuFly(thrower) || !getIsClickNode(shotOf(thrower).get(), sweet->windowPosition())) continue;
        // A shot is good for one sweet. Clearing the flag makes the loop skip the remaining
        // sweets, even those the ball also touches.
        isQiuFly(thrower) = false;
        raiseBar(barOf(thrower));
        burstSweet(*sweet);
        sound().onPlayEffect(kCatchSound);
    }
}

void TouQiuView::smileIfFull(const Thrower& thrower) {
    if (isFull(barOf(thrower))) showSmile(part(thrower.progress), part(thrower.halo));
}

}  // namespace babbelwin
