/*
 * Shows the car in the studio, lets the child drag or turn it, and offers showProp() and
 * resetCar() to the tools.
 */
#include "levels/level5/show_view.h"

#include <cmath>

#include "framework/game.h"
#include "levels/level5/show_tool_view.h"

namespace babbelwin {
namespace {

// In whole units, the fraction dropped: a way shorter than 11 is a tap.
constexpr float kLongestTapTravel = 10;

// The axes are judged apart: 10.5 across and 10.5 up is still a tap, though the finger went almost
// 15.
bool isTap(Vec2 travel) {
    const auto isShort = [](float way) { return std::abs(way) < kLongestTapTravel + 1; };
    return isShort(travel.x) && isShort(travel.y);
}

}  // namespace

void ShowView::onRun() {
    addBackground(trip::kStudio);
    addLiveLayout("zhaoxiang.csb");
    add(create<ShowToolView>());
    for (Node* prop : props().children()) prop->setVisible(false);
    bringCarIn();
}

void ShowView::showProp(int tag) const {
    for (Node* prop : props().children()) prop->setVisible(prop->tag() == tag);
}

void ShowView::resetCar() const {
    // A positive scale undoes the zoom and the turn together, since a turned car has a negative x
    // scale.
    car().setScale(1);
    car().setPosition(chePos());
}

bool ShowView::onTouchBegan(const Touch& touch) {
    touchBegin_ = touch.location;
    if (!getIsClickNode(car(), touch.location)) return false;
    setClickNode(&car());
    return true;
}

void ShowView::onTouchEnded(const Touch& touch) {
    if (isTap(touch.location - touchBegin_)) car().setScale({-car().scaleX(), car().scaleY()});
}

}  // namespace babbelwin
