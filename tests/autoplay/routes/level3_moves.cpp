/*
 * Reads from the current view's nodes, by their opacity, position, tag and actions, how far the
 * bath has come, and makes the one move that suits it. stage() is a chain of tests in which the
 * first match wins; makeMove() asks it and hands over to a helper. Some helpers dereference a node
 * that the stage has just shown to exist, so they must not be called in any other stage. No state
 * is kept between calls, so an interrupted move is simply judged afresh.
 */
#include "autoplay/routes/level3_moves.h"

#include <array>

#include "engine/ui/progress_bar.h"

namespace babbelwin::bath {
namespace {

constexpr float kWarmFromX = 500;
constexpr float kWarmToX = 630;
// After this time the tool is let go even if work is left; a later move takes it up again.
constexpr double kLongestStrokeSeconds = 8;
constexpr float kToolRestY = 62.35F;

struct ToolUse {
    std::string stage;
    std::string tool;
    // Where the tool works, relative to the size of its drag copy and measured from the finger.
    Vec2 workPoint = {};
    std::string group = {};  // whose children it works on
    int opacity = 0;         // of those that still need it
};

// The insects have no group because they are taken from the open panel, and the powder needs
// neither point nor group because powder() handles it.
const std::array<ToolUse, 5> kToolUses{{{"insects", "shacongji", {-0.5F, 0.13F}},
                                        {"foam", "muyulu", {0, 0}, "paopao", OPACITY_ARMED},
                                        {"rinse", "pentou", {-0.5F, 0.5F}, "paopao", OPACITY_DONE},
                                        {"towel", "maojin", {-0.14F, 0.5F}, "shuizhu", OPACITY_DONE},
                                        {"powder", "fenpu"}}};

Node& part(const std::string& path) {
    return currentView()->part(path);
}

bool isAt(const std::string& path, int opacity) {
    return part(path).opacity() == opacity;
}

// The tool that has come in and rests at the bottom of the screen.
const ToolUse* toolOnOffer() {
    const Vec2 rest{isTwins() ? 512.0F : 712.0F, kToolRestY};
    for (const ToolUse& use : kToolUses) {
        // An exact comparison, so a tool still on its way in is not on offer.
        if (part(use.tool).position() == rest) return &use;
    }
    return nullptr;
}

Node* openPanel() {
    for (const char* name : {"shuilongtou", "toufa", "bikong", "erduo"}) {
        if (isAt(name, OPACITY_DONE)) return &part(name);
    }
    return nullptr;
}

bool canClose(const Node& panel) {
    // Full opacity alone is not enough: the button must also be running an action.
    return panel.part("close").opacity() == OPACITY_DONE && panel.part("close").hasActions();
}

// A baby that has arrived on its mat and is not yet in the tub.
Node* waitingBaby() {
    for (const Node* layout : currentView()->children()) {
        for (const char* name : {"bb1_", "bb2_"}) {
            Node* baby = layout->find(name);
            if (baby != nullptr && baby->find("face") != nullptr && !baby->hasActions()) return baby;
        }
    }
    return nullptr;
}

Node* freePlace() {
    if (!isTwins()) {
        return part("yugang/bb1_").tag() == TAG_MARKED && isAt("bb1_", OPACITY_ARMED) ? &part("bb1_")
                                                                                      : nullptr;
    }
    for (const char* place : {"liangren/bb1", "liangren/bb2"}) {
        if (isAt(place, OPACITY_ARMED)) return &part(place);
    }
    return nullptr;
}

void tapHint(Player& player) {
    player.tap(effects().part(kClickHeadName).windowPosition());
}

void mixWater(Player& player) {
    const float x = part("shuilongtou/shuiwentiao").x();
    const bool hot = part("shuilongtou/reshui_lizhi").isVisible();
    const bool cold = part("shuilongtou/lengshui_lizhi").isVisible();
    const Node& hotKnob = part("shuilongtou/cg_reshui");
    const Node& coldKnob = part("shuilongtou/cg_lengshui");
    if (hot || cold) player.shot(hot ? "level3-hot-water" : "level3-cold-water");
    // Below 500 the cold water has to run and above 630 the hot; a knob whose water runs already
    // is not tapped again. In between, the running water is left alone until shui reaches full
    // scale, and then its knob is tapped. If neither runs, the hot one is opened.
    if (x < kWarmFromX) {
        if (!cold) player.tap(coldKnob);
    } else if (x > kWarmToX) {
        if (!hot) player.tap(hotKnob);
    } else if (part("shuilongtou/shui").scale() >= 1 || !(hot || cold)) {
        player.tap(cold ? coldKnob : hotKnob);
    }
}

void liftOut(Player& player) {
    const Node& place = *freePlace();
    const char* twinHolder = place.name() == "bb1" ? "yugang/bb1__1" : "yugang/bb1__2";
    // Both ends are worked out before the press, so that nothing the press changes can move them.
    const Vec2 to = middleOf(place);
    const Vec2 from = middleOf(part(isTwins() ? twinHolder : "yugang/bb1__"));
    player.press(from);
    player.moveTo(lerp(from, to, 0.4F));
    player.shot("level3-carried");
    player.moveTo(to);
    player.release();
}

std::vector<Node*> workLeft(const ToolUse& use) {
    std::vector<Node*> left;
    // The insects are collected first, so that the test for falling applies to them and not to the
    // nodes of a group.
    if (use.stage == "insects" && openPanel() != nullptr) left = openPanel()->part("kuang").children();
    std::erase_if(left, [](const Node* insect) { return insect->y() < 0; });  // it is falling
    for (Node* node : allNodes(*currentView())) {
        if (!use.group.empty() && node->parent()->name() == use.group && node->opacity() == use.opacity)
            left.push_back(node);
    }
    return left;
}

// Brings the tool's work point to one thing after another.
void useTool(Player& player, const ToolUse& use) {
    player.press(middleOf(part(use.tool)));
    // Without a drag copy the press has caught nothing, and the tool is just released.
    if (effects().hasDragCopy()) {
        const Vec2 reach = effects().part(kDragCopyName).size().at(use.workPoint) * fitScale();
        const std::size_t all = workLeft(use).size();
        const double end = player.seconds() + kLongestStrokeSeconds;
        // The list is built again for every step, because things drop out of it as they are dealt
        // with.
        for (auto left = workLeft(use); !left.empty() && player.seconds() < end; left = workLeft(use)) {
            // The picture waits until half is done: of 9 things, until 4 are left.
            if (left.size() * 2 <= all) player.shot("level3-" + use.stage + "-at-work");
            // Taking off the reach brings the working point, not the finger, to the target.
            player.moveToward(middleOf(*left.front()) - reach);
        }
    }
    player.release();
}

void powder(Player& player) {
    const Vec2 baby = middleOf(part("bb1_"));
    player.press(middleOf(part("fenpu")));
    player.moveTo(baby);
    player.shot("level3-powder-at-work");
    player.release();
}

}  // namespace

std::string stage() {
    if (barPercent() == 100) return "clean";
    if (const Node* panel = openPanel()) {
        if (panel->name() == "shuilongtou") return canClose(*panel) ? "water-ready" : "temperature";
        if (canClose(*panel)) return "insects-gone";
    }
    if (waitingBaby() != nullptr) return "into-tub";
    // The same hint serves two stages; the water in the tub tells them apart.
    if (effects().find(kClickHeadName) != nullptr)
        return isAt("yugang/cg_shui1", OPACITY_DONE) ? "itch" : "tap";
    if (freePlace() != nullptr) return "out-of-tub";
    return toolOnOffer() != nullptr ? toolOnOffer()->stage : "";
}

void makeMove(Player& player) {
    const std::string now = stage();
    // While a drag copy exists, the last tool has not been put away yet, so no new move begins.
    if (now.empty() || now == "clean" || effects().hasDragCopy()) return;
    if (now == "tap" || now == "itch") {
        tapHint(player);
    } else if (now == "temperature") {
        mixWater(player);
    } else if (now == "water-ready" || now == "insects-gone") {
        // The button is tapped only at full scale or above, and otherwise waits for a later move.
        if (openPanel()->part("close").scale() >= 1) player.tap(openPanel()->part("close"));
    } else if (now == "into-tub") {
        // To where the hint points, whichever baby it is.
        player.drag(middleOf(*waitingBaby()), part("yugang/bb1_").windowPosition());
    } else if (now == "out-of-tub") {
        liftOut(player);
    } else if (now == "powder") {
        powder(player);
    } else {
        useTool(player, *toolOnOffer());
    }
}

float barPercent(bool second) {
    const char* path = second ? "jindutiao2/jindutiao2/LoadingBar_2" : "jindutiao/jindutiao/LoadingBar";
    return currentView()->part<ProgressBar>(path).percent();
}

}  // namespace babbelwin::bath
