/*
 * Gives the trip's steps their shared background, layout and car. The background holds the scenery
 * of all the steps, and addBackground() leaves just the named part visible. bringCarIn() dresses
 * and boards the car before it slides in.
 */
#include "levels/level5/trip_step.h"

#include <utility>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin::trip {
namespace {

constexpr float kCarEntranceWait = 1;

}  // namespace

void StepView::addBackground(std::string_view shown) {
    const Node& background = addUIBg("5_bj.csb");
    for (const std::string_view name : {kIndoors, kOutdoors, kStudio}) {
        background.part(name).setVisible(name == shown);
    }
}

void StepView::addLiveLayout(std::string_view file) {
    addUI(QuibReaderManager::getActionNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL));
}

void StepView::showBabies(const Node& group) {
    group.part("xiaohai1").setVisible(true);
    group.part("xiaohai2").setVisible(isTwins());
}

void StepView::drawCar() {
    addLunTai();
    addCheShen();
    addZhuangShi();
}

void StepView::bringCarIn(std::function<void()> onArrival) {
    showBabies(car());
    drawCar();
    // Read before the slide starts, while the car still stands where the layout put it; resetCar()
    // returns it here.
    chePos_ = car().position();
    slideIn(car(), beyondWindow(car(), kOffStageLeft), std::move(onArrival), kCarEntranceWait);
}

}  // namespace babbelwin::trip
