#pragma once

#include <vector>

#include "levels/level2/playground_game.h"

namespace babbelwin {

// Throw ball (touqiu): the babies throw in turn, and a tapped ball flies to the basket through a stream of
// sweets, of which it may catch one. Each baby has a bar of its own.
class TouQiuView : public PlaygroundGame {
public:
    TouQiuView() : PlaygroundGame(Awards::Both) {}

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onStartOfPlay() override;
    void addOneItem() override;
    void decodeTouchTimer() override;

private:
    struct Thrower {
        std::string_view baby;
        std::string_view animation;
        std::string_view start;  // of its balls
        std::string_view ball;
        std::string_view progress;
        std::string_view halo;
        bool leads = false;     // only the first baby's balls sound, and put the hint off
        bool isQiuFly = false;  // a tapped ball is on its way to the basket and may still catch a sweet
        Weak<ProgressBar> jinDuTiao = {};
    };

    void addQiuAction();
    void addQiu(const Thrower& thrower);
    void showThrow(const Thrower& thrower);
    void shoot(Thrower& thrower, Node& ball);
    void land(Thrower& thrower);
    void postponeHint();
    void hintLater();
    void catchSweet(Thrower& thrower);
    void smile(const Thrower& thrower) { showSmile(part(thrower.progress), part(thrower.halo)); }
    // The oldest of that baby's balls, or null.
    Node* ballOf(const Thrower& thrower) const { return getUINode()->find(thrower.ball); }

    std::vector<Thrower> throwers_;  // set once, so references to them stay good
};

}  // namespace babbelwin
