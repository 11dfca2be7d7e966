// The tap panel: run hot or cold water, and stop it when the temperature is right.
#include "framework/game.h"
#include "levels/level3/level3_view.h"

namespace babbelwin {
using namespace bath;
namespace {

// reshui: hot water; lengshui: cold water
constexpr Knob kHot{"cg_reshui", "reshui_lizhi", "reshui_hua", {388.52F, 541.03F}};
// The marker's two ends, x 388.52 for hot and 758.52 for cold, lie outside the accepted range, so
// water left running always ends up too hot or too cold.
constexpr Knob kCold{"cg_lengshui", "lengshui_lizhi", "lengshui_hua", {758.52F, 541.03F}};
constexpr float kKnobOpenDegrees = 45;
constexpr float kKnobTurnSeconds = 0.5F;
constexpr std::string_view kTapLoop = "shuilongtou.mp3";

constexpr std::string_view kWater = "shuilongtou/shui";
constexpr float kWaterRiseSeconds = 1;

constexpr std::string_view kMarker = "shuilongtou/shuiwentiao";  // water temperature bar
// The time is the same for any distance. From the hot end to the cold end the marker covers 370 in
// 3 seconds, so at an even pace it is within the accepted range from about 0.74 to 2.11 seconds.
constexpr float kMarkerSeconds = 3;
constexpr float kTooHotX = 479.54F;
constexpr float kTooColdX = 649.11F;

void showFlow(const Node& panel, const Knob& knob, bool flowing) {
    panel.part(knob.jet).setVisible(flowing);
    panel.part(knob.splash).setVisible(flowing);
}

// The knob's node holds a child of the same name. Only the child turns, while the outer node is
// the one tested for touches.
Node& handleOf(const Node& panel, const Knob& knob) {
    return panel.part(knob.name).part(knob.name);
}

void shutKnobs(const Node& panel) {
    for (const Knob& knob : {kHot, kCold}) {
        showFlow(panel, knob, false);
        // An unfinished turn must stop first, or it would go on rotating the handle after the
        // reset to 0.
        handleOf(panel, knob).stopActions();
        handleOf(panel, knob).setRotation(0);
    }
}

}  // namespace

void Level3View::initTapPanel() {
    shutKnobs(part(kTapPanel));
    part(kWater).setScale(0);
    part(kTapPanel).part(kCloseButton).setScale(0);
}

bool Level3View::openTapPanel(Vec2 point) {
    if (!canShuiLongTou_ || !getIsClickNode(part("yugang/shuilongtou"), point)) return false;
    canShuiLongTou_ = false;
    onPlayEffect(kButtonSound);
    showPanel(part(kTapPanel), [this] { effects().addClickHead(part(kTapPanel).part(kHot.name)); });
    return true;
}

bool Level3View::touchTapPanel(Vec2 point) {
    const Node& panel = part(kTapPanel);
    // Knobs and close button react only while the panel is fully shown, not during its fades.
    if (panel.opacity() != OPACITY_DONE) return false;
    for (const Knob& knob : {kHot, kCold}) {
        if (!getIsClickNode(panel.part(knob.name), point)) continue;
        turnKnob(knob);
        return true;
    }
    if (!isOnClose(panel, point)) return false;
    closeTapPanel();
    return true;
}

void Level3View::turnKnob(const Knob& knob) {
    // The visible jet is the only record that a knob is open, so it must be read before shutKnobs
    // hides it. Turning the open knob shuts it and judges the water; turning the other one
    // switches the flow without judging.
    const bool wasRunning = part(kTapPanel).part(knob.jet).isVisible();
    onPlayEffect("anniuB.mp3");
    effects().removeClickHead();
    shutKnobs(part(kTapPanel));
    part(kWater).stopActions();
    part(kMarker).stopActions();
    sound().onStopLoopEffect(kTapLoop);
    if (wasRunning) {
        judgeWater();
    } else {
        runWater(knob);
    }
}

void Level3View::runWater(const Knob& knob) {
    const Node& panel = part(kTapPanel);
    // Running water again withdraws a close button offered earlier. Its pulse is stopped first,
    // since it would otherwise keep changing the scale set here.
    panel.part(kCloseButton).stopActions();
    panel.part(kCloseButton).setScale(0);
    handleOf(panel, knob).run(rotateTo(kKnobTurnSeconds, kKnobOpenDegrees));
    showFlow(panel, knob, true);
    part(kWater).run(scaleTo(kWaterRiseSeconds, 1));
    part(kMarker).run(moveTo(kMarkerSeconds, knob.markerEnd));
    sound().onPlayLoopEffect(kTapLoop);
}

void Level3View::judgeWater() {
    const Node& marker = part(kMarker);
    // The water must have risen fully and the marker must stand strictly between the limits.
    // Otherwise nothing happens, and the player can turn a knob again.
    if (part(kWater).scale() < 1 || marker.x() <= kTooHotX || marker.x() >= kTooColdX) return;
    QuibEffectManager::addFinishedPar(marker);
    onPlayEffect("shuiwenchenggong.mp3");  // the temperature is right
    offerClose(part(kTapPanel));
}

void Level3View::closeTapPanel() {
    hidePanel(part(kTapPanel));
    part(kWaterBehind).setOpacity(OPACITY_DONE);
    part(kWaterInFront).setOpacity(OPACITY_DONE);
    onAddDanRen();
}

}  // namespace babbelwin
