#include "levels/level5/kai_che_view.h"

#include <algorithm>
#include <array>

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/progress_group.h"

namespace babbelwin {
namespace {

constexpr std::string_view kEngineSound = "kaiche.mp3";

constexpr float kDriveSeconds = 30;
constexpr Vec2 kRoadEnd{-5000, 50};
constexpr float kLowestCarY = 147.64F;
constexpr float kHighestCarY = 443.22F;

constexpr Vec2 kObstacleRun{-1400, 0};
constexpr float kObstacleSeconds = 5;
constexpr float kObstaclePause = 0.5F;
// The run ends inside the window, well behind the car; the obstacle fades so as not to vanish at a blow.
constexpr float kObstacleFadeSeconds = 0.25F;

constexpr std::string_view kCollisionTick = "decodeTouch";
constexpr std::string_view kProgressTick = "decodeJinDuTiao";
constexpr float kTickSeconds = 0.1F;
constexpr float kProgressPerTick = 0.33F;
constexpr float kWaitAfterCrash = 0.5F;

}  // namespace

void KaiCheView::onRun() {
    addBackground(trip::kOutdoors);
    addLiveLayout("che.csb");
    onInitKaiChe();
    addJinDuTiao();
}

void KaiCheView::onInitKaiChe() {
    for (int tag = 1; tag <= kObstacles; ++tag) startOf(tag) = obstacle(tag).position();
    luPos_ = road().position();
    shuPos_ = trees().position();
    bringCarIn([this] { onReadGoisTryAgain(/*go=*/true); });
}

void KaiCheView::addJinDuTiao() {
    jinDuTiao_ = showProgress(barGroup());
}

void KaiCheView::onReadGoisTryAgain(bool go) {
    readyGoNode_ =
        add(create<ReadyGo>(*this, ReadyGo::Options{.go = go, .onStart = [this] { startDrive(); }}));
}

// --- The drive

void KaiCheView::startDrive() {
    isDriving_ = true;
    addLuMove();
    addRandWuPin();
    decodeTouch();
    decodeJinDuTiao();
}

void KaiCheView::addLuMove() {
    sound().onPlayLoopEffect(kEngineSound);
    road().run(sequence({moveTo(kDriveSeconds, kRoadEnd), call([this] { reachEnd(); })}));
    trees().run(moveTo(kDriveSeconds, kRoadEnd));
}

void KaiCheView::addRandWuPin() {
    const int tag = dice().between(1, kObstacles);
    const Action fade =
        sequence({delay(kObstacleSeconds - kObstacleFadeSeconds), fadeTo(kObstacleFadeSeconds, 0)});
    obstacle(tag).setVisible(true);
    obstacle(tag).run(sequence({parallel({moveBy(kObstacleSeconds, kObstacleRun), fade}),
                                call([this, tag] { parkObstacle(tag); }), delay(kObstaclePause),
                                call([this] { addRandWuPin(); })}));
}

Vec2& KaiCheView::startOf(int tag) {
    return *std::array{&wuPinPos1_, &wuPinPos2_, &wuPinPos3_}.at(tag - 1);
}

void KaiCheView::parkObstacle(int tag) {
    obstacle(tag).setPosition(startOf(tag));
    obstacle(tag).setOpacity(kOpaque);
}

void KaiCheView::decodeTouch() {
    startTick(kCollisionTick, kTickSeconds, [this] { decodeTouchTimer(); });
}

void KaiCheView::decodeTouchTimer() {
    for (int tag = 1; tag <= kObstacles && isDriving_; ++tag) {
        if (getIsClickNode(car(), obstacle(tag).windowPosition())) crash(obstacle(tag));
    }
}

void KaiCheView::decodeJinDuTiao() {
    startTick(kProgressTick, kTickSeconds, [this] { decodeJinDuTiaoTimer(); });
}

// The road ends before the ticks alone have filled the bar; a full bar would end both ticks.
void KaiCheView::decodeJinDuTiaoTimer() {
    if (jinDuTiao_->percent() < kFullBar) {
        jinDuTiao_->setPercent(jinDuTiao_->percent() + kProgressPerTick);
        return;
    }
    stopTick(kCollisionTick);
    stopTick(kProgressTick);
    jinDuTiao_->setPercent(kFullBar);
}

// --- Steering. One finger can hold the car at any time, but only a drive has ticks and crashes.

bool KaiCheView::onTouchBegan(const Touch& touch) {
    if (readyGoNode_ && readyGoNode_->onTouchBegan(touch)) return false;
    if (getClickNode() != nullptr || !getIsClickNode(car(), touch.location)) return false;
    setClickNode(&car());
    if (isDriving_) decodeJinDuTiao();
    return true;
}

void KaiCheView::onTouchMoved(const Touch& touch) {
    probeAhead(touch.location);
    car().setY(std::clamp(car().toParentSpace(touch.location).y, kLowestCarY, kHighestCarY));
}

// One car length ahead of the finger, measured in the road's units, so that it lies as far on every window.
void KaiCheView::probeAhead(Vec2 finger) {
    const Vec2 probe =
        car().parent()->toWindow(car().toParentSpace(finger) + Vec2{car().size().width * car().scaleX(), 0});
    for (int tag = 1; tag <= kObstacles && isDriving_; ++tag) {
        if (getIsClickNode(obstacle(tag), probe)) crash(obstacle(tag));
    }
}

void KaiCheView::onTouchEnded(const Touch& /*touch*/) {
    setClickNode(nullptr);
    if (isDriving_) decodeTouch();
}

// --- The two ways in which a drive ends

void KaiCheView::stopDrive() {
    isDriving_ = false;
    sound().onStopLoopEffect(kEngineSound);
    stopTick(kCollisionTick);
    stopTick(kProgressTick);
    road().stopActions();
    trees().stopActions();
    for (int tag = 1; tag <= kObstacles; ++tag) {
        obstacle(tag).stopActions();
        obstacle(tag).setVisible(false);
        parkObstacle(tag);
    }
}

void KaiCheView::crash(const Node& hit) {
    for (const std::string_view file : {"zhuangche.plist", "zhuangche2.plist"}) {  // car crash
        getUINode()->add(create<ParticleSystem>(file)).setPosition(hit.position());
    }
    stopDrive();
    jinDuTiao_->setPercent(0);
    road().setPosition(luPos_);
    trees().setPosition(shuPos_);
    onPlayEffect("zhuangji.mp3");  // a bump
    getUINode()->after(kWaitAfterCrash, [this] {
        onPlayEffect("gameover.mp3");
        onReadGoisTryAgain(/*go=*/false);
    });
}

void KaiCheView::reachEnd() {
    stopDrive();
    onPlayEffect("gongxi.mp3");  // congratulations
    // Hidden at the end, because its tail would still show on the widest screens.
    car().run(sequence({slideAway(car(), kOffStageRight), hide()}));
    jinDuTiao_->setPercent(kFullBar);
    barGroup().setVisible(false);
    buttons().onNextVisible(true);
}

}  // namespace babbelwin
