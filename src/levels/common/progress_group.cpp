#include "levels/common/progress_group.h"

#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr std::string_view kBar = "jindutiao";
constexpr Vec2 kSmileShift{-100, 0};
constexpr float kSmileShiftSeconds = 0.5F;
constexpr float kSmilePulseScale = 1.5F;
constexpr float kHaloTurnSeconds = 1;

}  // namespace

ProgressBar& showProgress(Node& group, float percent) {
    group.setVisible(true);
    auto& bar = group.part(kBar).part<ProgressBar>("LoadingBar");
    bar.setPercent(percent);
    return bar;
}

bool isSmiling(const Node& group) {
    return !group.part(kBar).isVisible();
}

void showSmile(Node& group, Node& halo) {
    if (isSmiling(group)) return;
    group.part(kBar).setVisible(false);
    group.part("cg_kulian").setVisible(false);
    Node& smile = group.part("cg_xiaolian");
    const auto laugh = [&smile, halo = Weak(halo)] {
        smile.run(pulse(kSmilePulseScale));
        halo->setVisible(true);
        halo->run(spin(kHaloTurnSeconds));
        sound().onPlayEffect("baobaoxiao.mp3");  // the baby laughs
    };
    smile.run(sequence({moveBy(kSmileShiftSeconds, kSmileShift), call(laugh)}));
}

}  // namespace babbelwin
