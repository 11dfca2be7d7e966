/*
 * Works the studio's tools: the slider zooms the car, the shutter saves a picture, and the prop
 * buttons choose what is shown beside it. The car and the props belong to the parent ShowView,
 * which is changed through studio(). After a photo, the knob and the car go back to where they
 * started.
 */
#include "levels/level5/show_tool_view.h"

#include <algorithm>

#include "framework/game.h"
#include "levels/level5/show_view.h"

namespace babbelwin {
namespace {

constexpr float kKnobLeft = 127;
constexpr float kKnobRight = 736;
constexpr float kWaitAfterPhoto = 0.5F;

// 1 at the left end, and about 1.7 at the right.
float zoomAt(float knobX) {
    // Adding kKnobRight to both parts keeps the growth gentle: halfway, at 431.5, the zoom is
    // 1167.5 / 863, about 1.35.
    return (knobX + kKnobRight) / (kKnobLeft + kKnobRight);
}

}  // namespace

void ShowToolView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("zhangxiang_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    jujiaoPos_ = knob().position();
}

ShowView& ShowToolView::studio() const {
    return parent()->as<ShowView>();
}

bool ShowToolView::onTouchBegan(const Touch& touch) {
    touchLast_ = touch.location;
    if (getIsClickNode(knob(), touch.location)) {
        effects().removeMoveHead();
        setClickNode(&knob());
        return true;
    }
    if (getIsClickNode(shutter(), touch.location)) {
        takePhoto();
    } else {
        pressPropButtons(touch.location);
    }
    return false;
}

void ShowToolView::onTouchMoved(const Touch& touch) {
    // Both points are converted before subtracting, so the travel is in the units of the knob's
    // own x. Moving by the travel keeps the knob from jumping to the finger when it is grabbed off
    // centre.
    const float travel = knob().toParentSpace(touch.location).x - knob().toParentSpace(touchLast_).x;
    touchLast_ = touch.location;
    knob().setX(std::clamp(knob().x() + travel, kKnobLeft, kKnobRight));
    studio().car().setScale(zoomAt(knob().x()));
}

void ShowToolView::pressPropButtons(Vec2 point) const {
    for (const Node* button : propButtons().children()) {
        if (getIsClickNode(button, point)) studio().showProp(button->tag());
    }
}

void ShowToolView::takePhoto() {
    // The popup captures the screen at once, and the tools are not to be in the picture.
    setVisible(false);
    buttons().onSave();
    setVisible(true);
    setCameraVisible(false);
    // The knob and shutter stay hidden until reset(), so no second photo can be started from them
    // in between.
    getUINode()->after(kWaitAfterPhoto, [this] { reset(); });
}

void ShowToolView::setCameraVisible(bool visible) const {
    knob().setVisible(visible);
    shutter().setVisible(visible);
}

void ShowToolView::reset() const {
    knob().setPosition(jujiaoPos_);
    setCameraVisible(true);
    studio().resetCar();
}

}  // namespace babbelwin
