// The bathroom, and which step a touch belongs to.
#include "levels/level3/level3_view.h"

#include "framework/game.h"
#include "levels/common/veil.h"

namespace babbelwin {
using namespace bath;
namespace {

// Builds the bathroom and decides which step each touch serves. onRun loads the layouts, fills
// babies_ and hides what comes later; after that the touch handlers offer a touch to the steps in
// a fixed order, and each step accepts or declines it from its own state. A baby on its way to the
// tub is the click node, while a baby lifted out or a tool is the drop node, and moves and
// releases are told apart by that. The panel helpers at the end serve the tap and the insects
// alike, with opacity telling whether a panel or its button is open to touches.
constexpr float kPanelFadeSeconds = 0.5F;
constexpr float kClosePulseScale = 1.1F;
constexpr float kFirstHintSeconds = 1;

}  // namespace

void Level3View::onRun() {
    addUIBg("3_bj.csb");
    addUI(QuibReaderManager::getNodeFromStudio("3.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    // Each Baby holds references to these members, so a layout assigned to them later is seen
    // through babies_ too. Both choices of parts are constants that outlive the view, as the
    // stored reference requires.
    babies_.push_back({isTwins() ? kFirstTwin : kOnlyBaby, bbPos1_, kuNode1_, huLiNode1_, jinDuTiao_});
    if (isTwins()) babies_.push_back({kSecondTwin, bbPos2_, kuNode2_, huLiNode2_, jinDuTiao2_});
    InitRoom();
}

void Level3View::InitRoom() {
    for (const std::string_view name : {kVeil, kWaterBehind, kWaterInFront, kOnlyBaby.spot, kOnlyBaby.place,
                                        kFirstTwin.spot, kSecondTwin.spot}) {
        part(name).setOpacity(OPACITY_ARMED);
    }
    // All four are closed whatever the number of babies, since the one layout contains them all.
    for (const std::string_view panel : {kTapPanel, kHairPanel, kNosePanel, kEarPanel}) {
        part(panel).setOpacity(OPACITY_ARMED);
        part(panel).part(kCloseButton).setOpacity(OPACITY_ARMED);
    }
    part("reqi").setVisible(false);  // steam
    initTapPanel();
    addJinDuTiao();
    // The tap accepts touches only from the moment its hint appears, one second in.
    getUINode()->after(kFirstHintSeconds, [this] {
        effects().addClickHead(part("yugang/shuilongtongkaiguan"));  // the tap's handle
        canShuiLongTou_ = true;
    });
}

void Level3View::addJinDuTiao() {
    part(kFirstTwin.barGroup).setVisible(true);
    part(kSecondTwin.barGroup).setVisible(isTwins());
    // Needs babies_ to be filled, and must come before setBars, which goes through these pointers.
    for (Baby& baby : babies_) baby.jinDuTiao = part(baby.parts.barGroup).part<ProgressBar>(baby.parts.bar);
    setBars(0);
}

void Level3View::setBars(float percent) {
    for (const Baby& baby : babies_) baby.jinDuTiao->setPercent(percent);
}

bool Level3View::onTouchBegan(const Touch& touch) {
    // The tap comes first, so its open panel takes a touch before anything behind it. True is
    // returned only when a baby or a tool has been taken up; taps that open or close something
    // return false.
    if (openTapPanel(touch.location) || touchTapPanel(touch.location)) return false;
    for (const Baby& baby : babies_) {
        // The crying layout is tested first because it is missing before a baby is brought in and
        // after it has left the tub.
        if (baby.kuNode && (liftOut(baby, touch) || pickUp(baby, touch.location))) return true;
    }
    if (openInsectPanel(touch.location)) return false;
    if (pickUpTool(touch)) return true;
    closeInsectPanel(touch.location);
    return false;
}

void Level3View::onTouchMoved(const Touch& touch) {
    if (Baby* baby = babyOf(getClickNode())) carryToTub(*baby, touch.location);
    // Once a drop has been taken, the rest of the same drag has no further effect.
    if (getDropNode() == nullptr || isDropTaken()) return;
    if (Baby* baby = babyOf(getDropNode())) {
        carryToMat(*baby, touch.location);
    } else {
        useTool(touch);
    }
    onDropMove(touch);
}

void Level3View::onTouchEnded(const Touch& touch) {
    for (const std::string_view loop : {kShowerLoop, kSprayLoop, kPowderLoop}) sound().onStopLoopEffect(loop);
    if (const Baby* baby = babyOf(getClickNode())) {
        // A baby let go before it reached the tub returns to its place.
        baby->crying().setPosition(baby->bbPos);
        setClickNode(nullptr);
    }
    if (getDropNode() == nullptr) return;
    const Baby* lifted = babyOf(getDropNode());
    if (lifted != nullptr && isDropTaken()) {
        // A baby that reached the mat loses its crying layout only now, at the release, and the
        // drag ends through finishDrag instead of onDropEnd.
        lifted->kuNode->remove();
        finishDrag();
        return;
    }
    // Comes before onDropEnd because it still needs the dragged node and its copy.
    if (lifted == nullptr) releaseTool();
    onDropEnd(touch);
}

void Level3View::showPanel(Node& panel, std::function<void()> onShown) {
    effects().removeClickHead();
    spreadVeil(part(kVeil), kPanelFadeSeconds);
    // The callback runs after the fade, when the panel has reached OPACITY_DONE; the insect step
    // relies on this, as its spray looks for a panel with that opacity.
    panel.run(sequence({fadeTo(kPanelFadeSeconds, OPACITY_DONE), call(std::move(onShown))}));
}

void Level3View::hidePanel(Node& panel, std::function<void()> onHidden) {
    onPlayEffect(kButtonSound);
    panel.part(kCloseButton).stopActions();
    // Takes the button out of play at once, so a second touch cannot close the panel twice and run
    // onHidden again.
    panel.part(kCloseButton).setOpacity(OPACITY_ARMED);
    // The fade begins only in the next step; until then another finger must not find the panel open.
    panel.setOpacity(OPACITY_USED);
    part(kVeil).run(fadeTo(kPanelFadeSeconds, OPACITY_ARMED));
    panel.run(sequence({fadeTo(kPanelFadeSeconds, OPACITY_ARMED), call(std::move(onHidden))}));
}

void Level3View::offerClose(const Node& panel) {
    Node& close = panel.part(kCloseButton);
    close.setOpacity(OPACITY_DONE);
    close.run(pulse(kClosePulseScale));
}

bool Level3View::isOnClose(const Node& panel, Vec2 point) {
    const Node& close = panel.part(kCloseButton);
    // The opacity is tested as well as the place, so a button not yet offered ignores touches.
    return close.opacity() == OPACITY_DONE && getIsClickNode(close, point);
}

}  // namespace babbelwin
