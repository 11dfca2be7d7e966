#include "levels/common/progress_group.h"

#include <utility>

#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr Vec2 kSmileShift{-100, 0};
constexpr float kSmileShiftSeconds = 0.5F;
constexpr float kSmilePulseScale = 1.5F;
constexpr float kHaloTurnSeconds = 1;

}  // namespace

ProgressBar& showProgress(Node& group, float percent, std::string_view barName) {
    group.setVisible(true);
    auto& bar = group.part(barName).part<ProgressBar>("LoadingBar");
    bar.setPercent(percent);
    return bar;
}

bool isSmiling(const Node& group) {
    return !group.part(kUsualBarName).isVisible();
}

void showSmile(Node& group, std::string_view barName, std::function<void()> onArrival) {
    Node& bar = group.part(barName);
    if (!bar.isVisible()) return;
    bar.setVisible(false);
    group.part("cg_kulian").setVisible(false);
    group.part("cg_xiaolian")
        .run(sequence(
            {moveBy(kSmileShiftSeconds, kSmileShift), call(std::move(onArrival)), pulse(kSmilePulseScale)}));
}

void showSmile(Node& group, Node& halo) {
    showSmile(group, kUsualBarName, [halo = Weak(halo)] {
        halo->setVisible(true);
        halo->run(spin(kHaloTurnSeconds));
        sound().onPlayEffect("baobaoxiao.mp3");  // the baby laughs
    });
}

}  // namespace babbelwin
