#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The trophy room. A trophy ("jiangbei") that has been won can be dragged anywhere, and stays there;
// the others are grey placeholders ("jiangbeihui"). Both are tagged with the trophy's id.
class TrophyView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showOpenTrophy();
    std::vector<Node*> wonTrophies() const;

    Vec2 lastTouch_;
};

}  // namespace babbelwin
