#include "levels/level5/show_view.h"

#include <cmath>

#include "framework/game.h"
#include "levels/level5/show_tool_view.h"

namespace babbelwin {
namespace {

constexpr int kLongestTapTravel = 10;

bool isTap(const Touch& touch) {
    const auto isShort = [](float travel) { return static_cast<int>(std::abs(travel)) <= kLongestTapTravel; };
    const Vec2 travel = touch.location - touch.start;
    return isShort(travel.x) && isShort(travel.y);
}

}  // namespace

void ShowView::onRun() {
    addBackground(trip::kStudio);
    addLiveLayout("zhaoxiang.csb");
    add(create<ShowToolView>());
    for (Node* prop : props().children()) prop->setVisible(false);
    chePos_ = car().position();
    bringCarIn();
}

void ShowView::showProp(int tag) const {
    for (Node* prop : props().children()) prop->setVisible(prop->tag() == tag);
}

void ShowView::resetCar() const {
    car().setScale(1);
    car().setPosition(chePos_);
}

bool ShowView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(car(), touch.location)) return false;
    setClickNode(&car());
    return true;
}

void ShowView::onTouchEnded(const Touch& touch) {
    if (isTap(touch)) car().setScale({-car().scaleX(), car().scaleY()});
}

}  // namespace babbelwin
