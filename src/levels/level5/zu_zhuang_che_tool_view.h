#pragma once

#include "levels/common/save_face_view.h"

namespace babbelwin {

// The tray: it holds the car's pieces and, once those are in place, the buttons that open the lists.
class ZuZhuangCheToolView : public SaveFaceView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Node& tray() const { return part("ui/kuang"); }  // kuang: frame
    void setButtonsVisible(bool visible) const;
    void pressButtons(Vec2 point) const;
    void fill(Node& silhouette);
};

}  // namespace babbelwin
