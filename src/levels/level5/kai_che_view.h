#pragma once

#include "engine/ui/progress_bar.h"
#include "levels/common/ready_go.h"
#include "levels/level5/trip_step.h"

namespace babbelwin {

// Driving (kaiche): the road scrolls by, and the child holds the car and moves it up and down past the
// obstacles. A crash leads back to the start of the road.
class KaiCheView : public trip::StepView {
public:
    static constexpr int kObstacles = 3;

    // From 1.
    Node& obstacle(int tag) const { return getUINode()->partTagged(tag); }
    // From the end of the countdown to a crash, or to the end of the road.
    bool isDriving() const { return isDriving_; }

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // One hand is often still on the car when the other presses "again".
    bool isHolding() const override { return false; }

private:
    Node& road() const { return part("lu"); }
    Node& trees() const { return part("shu"); }
    Node& barGroup() const { return part("jindutiao"); }

    void onInitKaiChe();
    void addJinDuTiao();
    // The overlay with "Go", or with "again".
    void onReadGoisTryAgain(bool go);

    void startDrive();
    void addLuMove();
    // Sends one obstacle along the road, and then the next.
    void addRandWuPin();
    Vec2& startOf(int tag);
    void parkObstacle(int tag);
    // The collision tick and the progress tick: each (re)starts, and its work.
    void decodeTouch();
    void decodeTouchTimer();
    void decodeJinDuTiao();
    void decodeJinDuTiaoTimer();
    void probeAhead(Vec2 finger);

    void stopDrive();
    void crash(const Node& hit);
    void reachEnd();

    // Where the trees (shu), the road (lu) and the three obstacles start.
    Vec2 shuPos_;
    Vec2 luPos_;
    Vec2 wuPinPos1_;
    Vec2 wuPinPos2_;
    Vec2 wuPinPos3_;
    Weak<ReadyGo> readyGoNode_;
    Weak<ProgressBar> jinDuTiao_;
    bool isDriving_ = false;
};

}  // namespace babbelwin
