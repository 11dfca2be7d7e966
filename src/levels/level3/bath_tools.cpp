// How the tools come, are dragged and go; and the work of the sponge, the shower, the towel and the puff.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/progress_group.h"
#include "levels/common/sounds.h"
#include "levels/level3/level3_view.h"

namespace babbelwin {
using namespace bath;
namespace {

// Runs the tools of the bath through one shared cycle, driven by a table. addTool brings a tool in
// and makes it the one in use, pickUpTool starts dragging a copy of it, and useTool applies its
// work at each move. After a release its check looks for anything left to treat; if nothing is,
// the tool is retired, the bars rise and the next step opens. The opacity of bubbles and drop
// anchors records how far each has come, so the order in which it changes matters. The puff alone
// has neither work nor check and finishes on release.
constexpr Vec2 kToolPlaceOneBaby{712, 62.35F};
constexpr Vec2 kToolPlaceTwins{512, 62.35F};
constexpr float kWobbleDegrees = 20;
constexpr float kWobbleSeconds = 0.5F;
// Longer than the 0.3 seconds in which a bubble grows or an insect falls, so what was touched just
// before the release is finished when the check runs.
constexpr float kCheckWaitSeconds = 0.5F;
constexpr float kPuffLingerSeconds = 1;

constexpr std::string_view kSuds = "paopao";  // on the dragged sponge, once it has made a bubble
constexpr float kBubbleGrowSeconds = 0.3F;
constexpr std::array<std::string_view, 3> kGrass{"cg_cao1", "cg_cao2", "cg_cao3"};  // cao: grass
constexpr float kDrySeconds = 0.5F;
constexpr std::string_view kLaughingLoop = "yingerxiao.mp3";  // a baby laughs

constexpr float kLatheredPercent = 40;
constexpr float kRinsedPercent = 60;
constexpr float kDriedPercent = 80;

// What streams from a dragged tool.
struct Jet {
    std::string_view file = {};
    Vec2 from = {};
    // The puff's -1 puts its trail behind the dragged picture.
    int z = 0;
};

void sendAway(Node& tool, float wait = 0) {
    tool.run(sequence({delay(wait), slideAway(tool, kToolParkingX)}));
}

}  // namespace

// One row of the table. An empty jet file or loop means that the tool has none; work and check
// stay null for the puff, which useTool and releaseTool allow for.
struct Level3View::Tool {
    std::string_view name;
    std::string_view picture;
    Jet jet = {};
    std::string_view loop = {};
    // With {-0.5, 0.13} and a picture of 200 by 100, the point lies 100 to the left of the finger
    // and 13 above it.
    Vec2 workPoint = {};  // from the finger, in fractions of the picture
    void (Level3View::*work)(Vec2) = nullptr;
    void (Level3View::*check)() = nullptr;  // a moment after it is let go
};

// shiyong: in use; shuiqiang: water pistol; yuqiu: bath ball; huasa: shower rose; gensui: trail
const Level3View::Tool& Level3View::toolOf(const Node& node) {
    static constexpr std::array<Tool, 5> kTools{{
        {.name = kSpray,
         .picture = "cg_3/cg_shiyong/cg_shachong.png",
         .jet = {"shuiqiang.plist", {0, 182.83F}},
         .loop = kSprayLoop,
         .workPoint = {-0.5F, 0.13F},
         .work = &Level3View::spray,
         .check = &Level3View::checkInsects},
        {.name = kSponge,
         .picture = "cg_3/cg_shiyong/cg_yuqiu.png",
         .jet = {"pao2.plist", {56, 92.1F}},
         .work = &Level3View::lather,
         .check = &Level3View::checkFoam},
        {.name = kShower,
         .picture = "cg_3/cg_shiyong/cg_huasa.png",
         .jet = {"pentou.plist", {32.97F, 139.53F}},
         .loop = kShowerLoop,
         .workPoint = {-0.5F, 0.5F},
         .work = &Level3View::rinse,
         .check = &Level3View::checkRinse},
        {.name = kTowel,
         .picture = "cg_3/cg_shiyong/cg_maojin.png",
         .workPoint = {-0.14F, 0.5F},
         .work = &Level3View::dry,
         .check = &Level3View::checkTowel},
        {.name = kPuff,
         .picture = "cg_3/cg_shiyong/cg_fenpu.png",
         .jet = {.file = "gensui.plist", .from = {49.61F, 87.87F}, .z = -1},
         .loop = kPowderLoop},
    }};
    // Rows are found by the node's name, so a new tool needs a row whose name matches its layout
    // part.
    const auto* tool = std::find_if(kTools.begin(), kTools.end(),
                                    [&node](const Tool& tool) { return tool.name == node.name(); });
    if (tool == kTools.end()) throw Error(node.describe() + " is not one of the bath's tools");
    return *tool;
}

void Level3View::addTool(std::string_view name) {
    onPlayEffect(kToolSound);
    toolInUse_ = part(name);
    // A rocking or departure still under way would otherwise compete with the new move.
    toolInUse_->stopActions();  // the spray comes twice
    toolInUse_->run(sequence({moveTo(kToolMoveSeconds, isTwins() ? kToolPlaceTwins : kToolPlaceOneBaby),
                              rock(kWobbleDegrees, kWobbleSeconds)}));
}

// Hands out the tool and clears toolInUse_ in one step, so it can't be picked up again and checks
// still waiting for it do nothing. A tool must be in use when this is called.
Node& Level3View::retireTool() {
    return *std::exchange(toolInUse_, nullptr);
}

bool Level3View::pickUpTool(const Touch& touch) {
    if (!getIsClickNode(toolInUse_.get(), touch.location)) return false;
    const Tool& tool = toolOf(*toolInUse_);
    Sprite& copy = beginDrag(*toolInUse_, touch, tool.picture);
    if (!tool.loop.empty()) sound().onPlayLoopEffect(tool.loop);
    if (tool.jet.file.empty()) return true;
    // Hung on the dragged copy, so the jet follows the finger while the tool itself stays in its
    // place.
    Node& jet = copy.add(create<ParticleSystem>(tool.jet.file), tool.jet.z);
    jet.setPosition(tool.jet.from);
    if (tool.name == kSponge) {
        jet.setName(kSuds);
        // The sponge gives no suds until lather has raised a first bubble in this drag.
        jet.setVisible(false);
    }
    return true;
}

void Level3View::useTool(const Touch& touch) {
    const Tool& tool = toolOf(*getDropNode());
    if (tool.work != nullptr) (this->*tool.work)(hotSpot(touch, *getDropingView(), tool.workPoint));
}

void Level3View::releaseTool() {
    Node& node = *getDropNode();
    // Only the sponge's copy has a child of this name; for the other tools nothing is found.
    if (Node* suds = getDropingView()->find(kSuds)) suds->setVisible(false);
    // Must come before the delayed check, because the puff's check is null and could not be
    // called.
    if (node.name() == kPuff) {
        powder();
        return;
    }
    node.after(kCheckWaitSeconds, [this, &node] {
        // The check of an earlier release may have completed the step meanwhile.
        if (toolInUse_.get() == &node) (this->*toolOf(node).check)();
    });
}

// Looks for one exact opacity among the nodes of all babies. The member pointer lets bubbles and
// drop anchors share the search; empty lists give false, which the checks take as a finished step.
bool Level3View::anyAt(std::vector<Node*> (Baby::*nodes)() const, int opacity) const {
    for (const Baby& baby : babies_) {
        for (const Node* node : (baby.*nodes)()) {
            if (node->opacity() == opacity) return true;
        }
    }
    return false;
}

void Level3View::lather(Vec2 point) {
    for (const Baby& baby : babies_) {
        for (Node* bubble : baby.bubbles()) {
            if (bubble->opacity() != OPACITY_ARMED || !getIsClickNode(bubble, point)) continue;
            // Marked at once, so the next move of the finger does not start the same bubble again.
            // The loop goes on, so one touch can raise several overlapping bubbles.
            bubble->setOpacity(OPACITY_BUSY);
            bubble->setScale(0);
            bubble->run(parallel({scaleTo(kBubbleGrowSeconds, 1), fadeTo(kBubbleGrowSeconds, OPACITY_DONE)}));
            onPlayEffect("paopao.mp3");
            getDropingView()->part(kSuds).setVisible(true);
        }
    }
}

void Level3View::checkFoam() {
    if (anyAt(&Baby::bubbles, OPACITY_ARMED)) return;
    // The old tool must be retired before addTool, which overwrites toolInUse_; the other way
    // round, the shower would be sent off.
    sendAway(retireTool());
    addTool(kShower);
    setBars(kLatheredPercent);
}

void Level3View::rinse(Vec2 point) {
    for (const Baby& baby : babies_) {
        for (Node* bubble : baby.bubbles()) {
            if (bubble->opacity() != OPACITY_DONE || !getIsClickNode(bubble, point)) continue;
            // Leaves OPACITY_DONE immediately, so checkRinse need not wait for the bubble to run
            // off and a second touch does not move it again.
            bubble->setOpacity(OPACITY_USED);
            bubble->run(parallel(
                {moveBy(kRunOffSeconds, {0, -kRunOffDepth}), fadeTo(kRunOffSeconds, OPACITY_ARMED)}));
            // A single rinsed bubble clears all the grass and mud of its baby; further ones just
            // set the same values again.
            for (const std::string_view grass : kGrass) baby.face().part(grass).setOpacity(OPACITY_ARMED);
            baby.face().part(baby.parts.mud).setOpacity(OPACITY_ARMED);
        }
    }
}

void Level3View::checkRinse() {
    if (anyAt(&Baby::bubbles, OPACITY_DONE)) return;
    sendAway(retireTool());
    // No tool is added here, so toolInUse_ stays null until a later step brings one.
    openWayOut();
    setBars(kRinsedPercent);
}

void Level3View::dry(Vec2 point) {
    for (const Baby& baby : babies_) {
        for (Node* anchor : baby.dropAnchors()) {
            if (anchor->opacity() != OPACITY_DONE || !getIsClickNodeRect(*anchor, point, kFingerSide))
                continue;
            // The drops are the anchor's children and vanish at once; the anchor's own opacity
            // then records that it has been wiped.
            anchor->removeChildren();
            anchor->setOpacity(OPACITY_USED);
            anchor->run(fadeTo(kDrySeconds, OPACITY_ARMED));
            onPlayEffect("shua.mp3");  // a wipe
        }
    }
}

void Level3View::checkTowel() {
    if (anyAt(&Baby::dropAnchors, OPACITY_DONE)) return;
    sendAway(retireTool());
    addTool(kPuff);
    setBars(kDriedPercent);
}

// The powder needs no aim: wherever it is let go, the bath is over.
void Level3View::powder() {
    // Retiring the puff first also means that this ending cannot be started a second time by
    // picking it up again.
    sendAway(retireTool(), kPuffLingerSeconds);
    setBars(kFullBar);
    for (Baby& baby : babies_) seatOnMat(baby, baby.parts.happyFile);
    sound().onPlayLoopEffect(kLaughingLoop);
    buttons().onNextVisible(true);
}

}  // namespace babbelwin
