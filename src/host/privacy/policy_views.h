#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/views/base_view.h"

namespace babbelwin {

// The title screen's button for the privacy policy (hengping: landscape).
class YinSiZhengCeHengPingView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addAction();
};

// The policy itself, on a page that scrolls (kuang: frame). Its UI node is the text's layout.
class YinSiZhengCeKuangView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchWithdrawn(const Touch& touch) override;

private:
    // buju: arrangement. Keeps clear of a notch.
    void addBuJu();
    // Shows the text, and asks for it until it is there.
    void addNeiRong();
    void addScrollView(const Ref<Node>& page, float textHeight);

    Weak<Node> closeBar_;
    Weak<ScrollView> scrollView_;
};

}  // namespace babbelwin
