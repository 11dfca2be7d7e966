#pragma once

#include <string_view>

#include "levels/level2/playground_game.h"

namespace babbelwin {

// Throw ball (touqiu): the babies throw in turn, and a tapped ball flies to the basket through a stream of
// sweets, of which it may catch one. Each baby has a bar of its own.
class TouQiuView : public PlaygroundGame {
public:
    // The names of one baby's things.
    struct Thrower {
        bool isFirst = false;
        std::string_view baby;
        std::string_view animation;
        std::string_view start;  // of its balls
        std::string_view ball;
        std::string_view progress;
        std::string_view halo;
    };

    TouQiuView();

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onStartOfPlay() override;
    void addOneItem() override;
    void decodeTouchTimer() override;

private:
    void addJinDuTiao();
    void addQiuAction();  // qiu: ball
    void addQiu();
    void addQiu2();
    void showThrow(const Thrower& thrower, Weak<Node>& animation);
    void throwBall(const Thrower& thrower);
    bool tapBall(const Thrower& thrower, const Touch& touch);
    void land(const Thrower& thrower, const Node& ball);
    void catchSweet(const Thrower& thrower);
    void smileIfFull(const Thrower& thrower);

    void decodeTouch2();
    void decodeTouchTimer2();
    void hintLater();

    // The one of that baby's balls that the point is on, in the air or on its way to the basket; the one
    // drawn on top where two overlap. Null if none.
    Node* ballAt(const Thrower& thrower, Vec2 point) const;
    ProgressBar& barOf(const Thrower& thrower) const {
        return thrower.isFirst ? getJinDuTiao() : *jinDuTiao2_;
    }
    bool& isQiuFly(const Thrower& thrower) { return thrower.isFirst ? isQiuFly1_ : isQiuFly2_; }
    Weak<Node>& shotOf(const Thrower& thrower) { return thrower.isFirst ? shot1_ : shot2_; }

    Weak<Node> rengQiuNode1_;  // throwing a ball: each baby's animation, while it plays
    Weak<Node> rengQiuNode2_;
    bool isQiuFly1_ = false;  // a tapped ball is on its way to the basket and may still catch a sweet
    bool isQiuFly2_ = false;
    Weak<Node> shot1_;  // each baby's ball that was tapped last, while it flies to the basket
    Weak<Node> shot2_;
    Weak<ProgressBar> jinDuTiao2_;
};

}  // namespace babbelwin
