#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The photo popup. It takes the photo while it is built, and so is not in it.
// While it is open it swallows every touch, and the effect layer is hidden.
class PrintScreenView : public QuibBaseView {
protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    std::optional<int> touchPriority() const override { return kTopPopupPriority; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addPhoto();
    void keepButtonsRound();
    std::vector<Node*> popupButtons() const { return {&part("close"), &part("email"), &part("photo")}; }
};

}  // namespace babbelwin
