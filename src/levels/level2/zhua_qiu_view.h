#pragma once

#include <string_view>
#include <vector>

#include "levels/level2/playground_game.h"

namespace babbelwin {

// Catch balloons (zhuaqiu): the child puts the babies into the basket of a lift truck, and drives and lifts
// them into the way of the rising balloons.
class ZhuaQiuView : public PlaygroundGame {
public:
    ZhuaQiuView();

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStartOfPlay() override;
    void addOneItem() override;
    void decodeTouchTimer() override;
    void onExit() override;

private:
    static std::vector<std::string_view> babies();
    bool grabBaby(const Touch& touch);
    void putBabyDown(Node& baby);
    Node& seatOf(std::string_view baby) const;
    bool pressButton(const Touch& touch);
    void moveLift(float poleScale, Vec2 platformPlace);
    void driveTo(float x);
    bool isCaught(const Node& balloon) const;

    Vec2 bb1Pos_;  // where the babies stand until they are seated
    Vec2 bb2Pos_;
};

}  // namespace babbelwin
