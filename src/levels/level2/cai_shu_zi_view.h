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
    // daan: answers. Each comes twice: for one baby, and for twins.
    std::vector<int> addRandDaAn() const;
    std::vector<int> addRandDaAn2() const;
    void onAddDaAn();
    void onAddDaAn2();
    void offerAnswers();
    void showBubbles(const std::vector<int>& answers) const;
    void onRightAnswer(const Node& bubble);
    void hideBubbles() const;
    std::vector<Node*> bubbles() const { return part("baobao1_daan").children(); }

    Vec2 bb1Pos_;  // where the babies walk in to
    Vec2 bb2Pos_;
    std::vector<int> daAnList_;  // the sum, then the wrong numbers
    std::vector<int> daAnList2_;
    int rightNum_ = 0;
    int shouZhi1_ = 0;  // fingers, of each hand
    int shouZhi2_ = 0;
};

}  // namespace babbelwin
