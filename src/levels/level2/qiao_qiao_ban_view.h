#pragma once

#include "levels/level2/playground_game.h"

namespace babbelwin {

// The seesaw (qiaoqiaoban): the child seats the twins, then rolls the seesaw under the falling sweets.
class QiaoQiaoBanView : public PlaygroundGame {
public:
    QiaoQiaoBanView() : PlaygroundGame(Awards::Twins, playground::kQuickSweets) {}

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStartOfPlay() override;
    void decodeTouchTimer() override;
    void onExit() override;

private:
    bool grabBaby(const Touch& touch);
    bool areBothSeated() const;
    bool pressButton(const Touch& touch);
    Node& seesaw() const { return part("qiaoqiaoban"); }

    bool canTouch_ = false;  // not before the twins have walked in
    Vec2 bb1Pos_;            // where they walk in to
    Vec2 bb2Pos_;
};

}  // namespace babbelwin
