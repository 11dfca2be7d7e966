#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

class ShowView;

// The studio's tools: the zoom slider, the shutter and the prop buttons.
class ShowToolView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    ShowView& studio() const;
    Node& knob() const { return part("jujiao"); }      // focus
    Node& shutter() const { return part("paizhao"); }  // take a photo
    Node& propButtons() const { return part("ui"); }

    void pressPropButtons(Vec2 point) const;
    void takePhoto();
    void setCameraVisible(bool visible) const;
    void reset() const;

    Vec2 touchLast_;
    Vec2 jujiaoPos_;
};

}  // namespace babbelwin
