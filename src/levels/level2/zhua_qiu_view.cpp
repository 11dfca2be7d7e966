/*
 * The babies are first dragged from the ground to their seats on the platform, and the last one
 * seated starts the countdown. After that the buttons work only while held: a press starts truck,
 * wheels, pole or platform moving, and any release stops them all where they are. A tick, started
 * with the play, compares the balloons with the seats. The seats are parts of the platform and
 * move with it, so no position has to be kept for them.
 */
#include "levels/level2/zhua_qiu_view.h"

#include <algorithm>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/sounds.h"

namespace babbelwin {
namespace {

using namespace playground;

constexpr std::string_view kTruck = "zhuaqiqiu";
constexpr std::string_view kRearWheel = "zhuaqiqiu/cg_chelun1";  // wheel
constexpr std::string_view kFrontWheel = "zhuaqiqiu/cg_chelun2";
constexpr std::string_view kPole = "zhuaqiqiu/cg_shengjianggan";   // lifting pole
constexpr std::string_view kPlatform = "zhuaqiqiu/shengjiangtai";  // lifting platform

constexpr std::string_view kUpButton = "anniu/cg_shang";  // up
constexpr std::string_view kDownButton = "anniu/cg_xia";  // down
constexpr std::string_view kLeftButton = "anniu/cg_zuo";
constexpr std::string_view kRightButton = "anniu/cg_you";

constexpr std::string_view kLiftSound = "shengjiangtai.mp3";
constexpr std::string_view kWheelSound = "chelun.mp3";

constexpr float kButtonsGrowSeconds = 0.3F;
constexpr float kMoveSeconds = 1.5F;  // however short the way
constexpr Vec2 kPlatformUp{0, 0};
constexpr Vec2 kPlatformDown{0, -314};
constexpr float kLeftEnd = -300;
constexpr float kRightEnd = 400;
constexpr float kWheelTurnSeconds = 0.5F;

// qiqiu: balloon
constexpr ItemStream kBalloons{
    .pictures = "cg_2/cg_daoju/cg_qiqiu", .kinds = 3, .rise = 1500, .seconds = 3.5F, .period = 2.5F};
constexpr float kBalloonSwayDegrees = 20;
constexpr float kBalloonSwaySeconds = 1;
constexpr float kTwinsCatchPercent = 5;

void restart(Node& node, const Action& action) {
    node.stopActions();
    node.run(action);
}

void restartLoop(std::string_view name) {
    // Stopped first, so that repeated presses do not lay one loop over another.
    sound().onStopLoopEffect(name);
    sound().onPlayLoopEffect(name);
}

void stopMotorSounds() {
    for (const std::string_view name : {kLiftSound, kWheelSound}) sound().onStopLoopEffect(name);
}

}  // namespace

ZhuaQiuView::ZhuaQiuView() : PlaygroundGame(Awards::Both, kBalloons) {}

// The order matters: isCaught treats the last name in this list differently from the first.
std::vector<std::string_view> ZhuaQiuView::babies() {
    if (isTwins()) return {kFirstBaby, kSecondBaby};
    return {kFirstBaby};
}

void ZhuaQiuView::onIntroEnd() {
    addUI(liveLayout(isTwins() ? "zhuaqiu2.csb" : "zhuaqiu.csb"));
    part(kHalo).setVisible(false);
    part(kProgressGroup).setVisible(false);
    part(kButtons).setScale(0);
    for (const std::string_view baby : babies()) seatOf(baby).setOpacity(OPACITY_ARMED);
    // The places on the ground are noted before any drag, for putBabyDown to send back a baby that
    // missed its seat.
    bb1Pos_ = part(kFirstBaby).position();
    if (isTwins()) {
        bb2Pos_ = part(kSecondBaby).position();
    } else {
        effects().addMoveHead(part(kFirstBaby), seatOf(kFirstBaby));
    }
}

void ZhuaQiuView::onStartOfPlay() {
    onAddRandDownWuPin();
    addJinDuTiao();
    part(kButtons).run(scaleTo(kButtonsGrowSeconds, 1, Ease::BackOut));
    // Catching needs no touch here, so the tick starts with the play.
    decodeTouch();
}

// The game may close under a finger that is on a button, and then no release comes.
void ZhuaQiuView::onExit() {
    PlaygroundGame::onExit();
    stopMotorSounds();
}

void ZhuaQiuView::addOneItem() {
    addItemInItsLane(part(kItems), kBalloons).run(rock(kBalloonSwayDegrees, kBalloonSwaySeconds));
}

Node& ZhuaQiuView::seatOf(std::string_view baby) const {
    // A seat bears its baby's name with an underscore added.
    return part(kPlatform).part(std::string(baby) + "_");
}

bool ZhuaQiuView::onTouchBegan(const Touch& touch) {
    if (getUINode() == nullptr) return false;
    if (grabBaby(touch)) return true;
    // A tap that the overlay takes must not press a button beneath it as well.
    if (tapOverlay(touch)) return false;
    return pressButton(touch);
}

bool ZhuaQiuView::grabBaby(const Touch& touch) {
    // find is used for the second baby because there is none when the child plays with one;
    // firstHit is given the result as it is.
    Node* baby = firstHit({&part(kFirstBaby), getUINode()->find(kSecondBaby)}, touch.location);
    if (baby == nullptr) return false;
    setClickNode(baby);
    return true;
}

void ZhuaQiuView::onTouchMoved(const Touch& touch) {
    Node* baby = getClickNode();
    // A seated baby is hidden but stays the click node until the release, so further moves of the
    // same finger are ignored.
    if (baby == nullptr || !baby->isVisible()) return;
    if (takeSeat(seatOf(baby->name()), touch)) {
        onPlayEffect(kDropSound);
        baby->setVisible(false);
    }
    baby->setPosition(baby->toParentSpace(touch.location));
}

void ZhuaQiuView::onTouchEnded(const Touch& /*touch*/) {
    stopMotorSounds();
    // Stopping leaves each part where it has got to, and the next press goes on from there.
    for (const std::string_view path : {kTruck, kRearWheel, kFrontWheel, kPole, kPlatform})
        part(path).stopActions();
    if (Node* baby = getClickNode()) putBabyDown(*baby);
}

void ZhuaQiuView::putBabyDown(Node& baby) {
    setClickNode(nullptr);
    const auto isSeated = [this](std::string_view name) { return seatOf(name).opacity() == OPACITY_DONE; };
    // Visibility tells the two outcomes apart: still visible means not seated, so the baby goes
    // back. With twins, the first to be seated starts nothing; the second finds both seats done.
    if (baby.isVisible()) {
        baby.setPosition(baby.name() == kFirstBaby ? bb1Pos_ : bb2Pos_);
    } else if (std::ranges::all_of(babies(), isSeated)) {
        onReadGoisTryAgain(true);
    }
}

bool ZhuaQiuView::pressButton(const Touch& touch) {
    if (isOn(kUpButton, touch)) {
        moveLift(1, kPlatformUp);
    } else if (isOn(kDownButton, touch)) {
        moveLift(0, kPlatformDown);
    } else if (isOn(kLeftButton, touch)) {
        driveTo(kLeftEnd);
    } else if (isOn(kRightButton, touch)) {
        driveTo(kRightEnd);
    } else {
        return false;
    }
    return true;
}

void ZhuaQiuView::moveLift(float poleScale, Vec2 platformPlace) {
    // Pole and platform get the same 1.5 s so that they stay together. Only the pole's height
    // changes; its width stays at 1.
    restart(part(kPole), scaleTo(kMoveSeconds, Vec2{1, poleScale}));
    restart(part(kPlatform), moveTo(kMoveSeconds, platformPlace));
    restartLoop(kLiftSound);
}

void ZhuaQiuView::driveTo(float x) {
    // The time is fixed, so the speed depends on the way: from 0 to the right end the truck covers
    // 400 in 1.5 s, from 300 only 100 in the same time.
    restart(part(kTruck), moveTo(kMoveSeconds, {x, part(kTruck).y()}));
    for (const std::string_view wheel : {kRearWheel, kFrontWheel})
        restart(part(wheel), spin(kWheelTurnSeconds));
    restartLoop(kWheelSound);
}

// The last seat reaches a little beyond its box; the first of two does not.
bool ZhuaQiuView::isCaught(const Node& balloon) const {
    const Vec2 place = balloon.windowPosition();
    // For a baby alone both tests apply to the same seat. With twins, the second test is for the
    // second baby's seat.
    return getIsClickNode(seatOf(kFirstBaby), place) ||
           getIsClickNodeRect(seatOf(babies().back()), place, kCatchSquare);
}

void ZhuaQiuView::decodeTouchTimer() {
    for (Sprite* balloon : itemsInLanes(part(kItems))) {
        if (!isCaught(*balloon)) continue;
        // Twins have two seats to catch with and their own step: at 5 a balloon, twenty balloons
        // add 100.
        raiseBar(getJinDuTiao(), isTwins() ? kTwinsCatchPercent : kCatchPercent);
        balloon->setVisible(false);
        QuibEffectManager::addFinishedPar(*balloon);
    }
    // After the loop, so that all balloons caught in this tick count towards the win.
    winOnFullBar();
}

}  // namespace babbelwin
