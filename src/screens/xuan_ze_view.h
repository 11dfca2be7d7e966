#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The choice (xuanze) between one baby ("bb") and twins ("bb2"), on either side of their mother ("mm").
// The tag of each option is its `XuanZeType`.
class XuanZeView : public QuibBaseView {
public:
    static inline Weak<XuanZeView> XuanZeViewInstance;

    explicit XuanZeView(bool acceptTouches) : acceptTouches_(acceptTouches) {}

    // After Next: the choice is final. The chosen option takes the middle, and the rest leaves.
    void onAddOK();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool acceptTouches_;
};

}  // namespace babbelwin
