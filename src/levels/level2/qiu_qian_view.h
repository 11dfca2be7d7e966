#pragma once

#include "levels/level2/playground_game.h"

namespace babbelwin {

// The swing (qiuqian): the child seats the baby, then pushes the swing into the way of the falling sweets.
class QiuQianView : public PlaygroundGame {
public:
    QiuQianView() : PlaygroundGame(Awards::OneBaby, playground::kQuickSweets) {}

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStartOfPlay() override;
    // Here the tick only brings the hint back, once.
    void decodeTouchTimer() override;

private:
    void dragBaby(const Touch& touch);
    bool grabSwing(const Touch& touch);
    void tiltSwing();
    void catchSweets();
    void letGo();
    Node& swing() const { return part("qiuqian"); }

    bool canTouch_ = false;  // not before the baby has walked in
    Vec2 bbPos_;             // where it walks in to
    Vec2 touchBegin_;
    Vec2 touchLast_;  // of the finger that holds the swing
};

}  // namespace babbelwin
