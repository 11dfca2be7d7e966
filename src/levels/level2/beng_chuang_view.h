#pragma once

#include <functional>

#include "levels/level2/playground_game.h"

namespace babbelwin {

// The trampoline (bengchuang). The child pumps up a bouncy castle and puts the baby on it, then holds the
// jumping baby and steers it into the sweets and around the clouds. It is the one game that can be lost.
class BengChuangView : public PlaygroundGame {
public:
    static constexpr int kSweetsToWin = 25;

    static Ref<BengChuangView> create() { return babbelwin::create<BengChuangView>(); }
    BengChuangView() : PlaygroundGame(Awards::OneBaby) {}

    // The jumping layout, during an attempt.
    Node* getKaiXinNode() const { return kaiXinNode_.get(); }
    int getTangGuoNum() const { return tangGuoNum_; }

protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void prepareOverlay(ReadyGo::Options& options) override;
    void onStartOfPlay() override;

private:
    // --- On the ground: beng_chuang_view.cpp
    void onInitQiDian();
    void onAddQiDian();
    void addHoseAndPump();
    void tapPump(const Touch& touch);
    void finishInflating();
    bool grabBaby(const Touch& touch);
    void dragBaby(const Touch& touch);
    Node& trampoline() const { return part("tiaochuang"); }  // trampoline

    // --- In the air: beng_chuang_jump.cpp
    void addJumpingLayout();
    void keepOnTheGround(Node& node);
    void onAddRandDownWuPin() override;
    void addOneItem() override;
    void checkHold();
    void onBgUp();
    bool holdJumper(const Touch& touch);
    void steerJumper(const Touch& touch);
    void catchSweet(Sprite& sweet);
    void showCount();
    void hitCloud(Node& cloud);
    void letGo();
    void winAttempt();
    void loseAttempt(float sinkSeconds);
    void endAttempt();
    void sink(float seconds, std::function<void()> onGround = {});
    bool hasEnoughSweets() const { return tangGuoNum_ >= kSweetsToWin; }
    Node& sky() const { return getUIBgNode()->part("bg"); }

    bool canTouch_ = true;
    // Where they come in to:
    Vec2 qiDianPos_;  // air cushion: the castle while it is flat
    Vec2 qiGuanPos_;  // hose
    Vec2 daQiPos_;    // pump
    Vec2 bbPos_;

    Weak<Node> daQiNode_;    // the castle as it fills
    Weak<Node> xuLiNode_;    // gathering strength: the baby who crouches behind the overlay
    Weak<Node> kaiXinNode_;  // happy: the jumping layout
    Vec2 bgPos_;             // of the sky, before it scrolls
    bool isBgStop_ = true;
    bool isHold_ = false;  // a finger has been on the baby in this attempt
    int tangGuoNum_ = 0;   // sweets caught in this attempt
};

}  // namespace babbelwin
