#pragma once

#include "levels/level2/playground_game.h"

namespace babbelwin {

// Catch balloons (zhuaqiu): the child puts the babies into the basket of a lift truck, and drives and lifts
// them into the way of the rising balloons.
class ZhuaQiuView : public PlaygroundGame {
public:
    ZhuaQiuView() : PlaygroundGame(Awards::Both) {}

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
    bool grabBaby(const Touch& touch);
    void putBabyDown(Node& baby);
    Node& seatOf(std::string_view baby) const;
    bool pressButton(const Touch& touch);
    void moveLift(float poleScale, Vec2 platformPlace);
    void driveTo(float x);
    bool isCaught(const Node& balloon) const;

    Vec2 bbPos_;  // where the baby who is being dragged stood
};

}  // namespace babbelwin
