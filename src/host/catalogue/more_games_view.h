#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The title screen's button for the promoted-apps page. It slides in late, and brings the teaser.
class MoreGamesView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // The changing icon, and the sparkle that runs around it.
    void addAction();

private:
    void enterWithTeaser();
};

// The same button, smaller and alone, below the gear menu.
class MoreGamesBtnView : public MoreGamesView {
protected:
    void onRun() override;
};

}  // namespace babbelwin
