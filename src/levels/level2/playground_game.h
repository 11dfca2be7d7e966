#pragma once

#include <string_view>

#include "levels/common/progress_group.h"
#include "levels/common/ready_go.h"
#include "levels/level2/items.h"
#include "levels/level2/playground_view.h"

namespace babbelwin {

// What the six games have in common: the countdown, the stream of items, the tick, the bar and the award.
// Each game takes the steps that it needs, and fills in the hooks of those.
class PlaygroundGame : public PlaygroundView {
public:
    // The overlay, while it is on the screen.
    ReadyGo* getReadyGoNode() const { return readyGoNode_.get(); }

protected:
    // With whom a win raises the level's progress.
    enum class Awards { OneBaby, Twins, Both };

    static constexpr std::string_view kFirstBaby = "baobao1";  // baobao, bb: baby
    static constexpr std::string_view kSecondBaby = "baobao2";
    static constexpr std::string_view kHint = "tishi";                     // hint
    static constexpr std::string_view kButtons = "anniu";                  // buttons
    static constexpr std::string_view kHalo = "guangquan";                 // halo
    static constexpr std::string_view kCatchSound = "pengzhuangtang.mp3";  // bumping into a sweet
    static constexpr std::string_view kWinSound = "xiao1.mp3";             // laughter
    static constexpr float kCatchPercent = 10;
    static constexpr float kCatchSquare = 50;  // where a catch is tested with a square and not a point
    static constexpr float kTickSeconds = 0.1F;

    explicit PlaygroundGame(Awards awards, const playground::ItemStream& items = {})
        : awards_(awards), items_(items) {}

    // --- The countdown
    void onReadGoisTryAgain(bool go);
    virtual void prepareOverlay(ReadyGo::Options& /*options*/) {}
    // True if the touch has started the countdown.
    bool tapOverlay(const Touch& touch);
    virtual void onStartOfPlay() {}

    // --- Items
    // One item now, and another after each period for as long as the game is open.
    virtual void onAddRandDownWuPin();
    virtual void addOneItem();
    // Hides the sweet in a shower of little copies of itself.
    void burstSweet(Sprite& sweet);

    // --- The tick
    void decodeTouch();
    void stopDecodeTouch();
    virtual void decodeTouchTimer() {}

    // --- The bar
    void addJinDuTiao(std::string_view group = kProgressGroup) { jinDuTiao_ = showProgress(part(group)); }
    ProgressBar& getJinDuTiao() const { return *jinDuTiao_; }
    // A bar stops at 100 by itself.
    static void raiseBar(ProgressBar& bar, float percent = kCatchPercent) {
        bar.setPercent(bar.percent() + percent);
    }
    static bool isFull(const ProgressBar& bar) { return bar.percent() == kFullBar; }

    // --- Winning
    // Shows Next and gives the award, once in a game's life. False if there is nothing left to win.
    bool win();
    // The same for a game that is won by filling its bar, whose face then smiles.
    bool winOnFullBar();

    // Fills an empty seat if the finger is over it.
    static bool takeSeat(Node& seat, const Touch& touch);
    // Ends the drag of a baby's copy. True if the baby has been seated; otherwise it flies back.
    bool releaseBaby(const Touch& touch);

private:
    Awards awards_;
    playground::ItemStream items_;
    bool won_ = false;
    Weak<ReadyGo> readyGoNode_;
    Weak<ProgressBar> jinDuTiao_;
};

}  // namespace babbelwin
