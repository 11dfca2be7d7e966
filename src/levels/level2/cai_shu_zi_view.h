#pragma once

#include <vector>

#include "levels/level2/playground_game.h"

namespace babbelwin {

// Guess the number (caishuzi): two hands hold up their fingers, and the child taps the bubble with the sum.
class CaiShuZiView : public PlaygroundGame {
public:
    CaiShuZiView() : PlaygroundGame(Awards::Both) {}

protected:
    float introSeconds() const override { return kPageTurnSeconds; }
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onInitCaiShuZi();
    void onRandShouZhi();
    void onRandShouZhi2();
    void onAddDaAn();
    void onRightAnswer(const Node& bubble);
    void hideBubbles() const;
    std::vector<Node*> bubbles() const { return part("baobao1_daan").children(); }

    int rightNum_ = 0;
    int shouZhi1_ = 0;  // fingers: those of the first hand
};

}  // namespace babbelwin
