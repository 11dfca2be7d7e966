#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// Asks a parent for consent (yinsi: privacy) at every start, until it is given.
class YinSiView : public QuibBaseView {
public:
    static bool hasConsent();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void onAgree();

    bool canTouch_ = false;
};

}  // namespace babbelwin
