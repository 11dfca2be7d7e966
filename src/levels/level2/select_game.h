#pragma once

#include "levels/level2/playground_view.h"

namespace babbelwin {

// The picker: a board for each game, and the level's progress.
class SelectGame : public PlaygroundView {
protected:
    void onIntroEnd() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void addYunCaiAction();  // yuncai, yun: cloud
    void addJinDuTiao();

    Vec2 yun1Pos_;  // where each cloud sets off from
    Vec2 yun2Pos_;
};

}  // namespace babbelwin
