#pragma once

#include "framework/views/base_view.h"

// kefu: customer service
namespace babbelwin {

// The button on the title screen.
class KeFuBtnView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

// The popup. All that it says is in its layout.
class KeFuView : public QuibUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace babbelwin
