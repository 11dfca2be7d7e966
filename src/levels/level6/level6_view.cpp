// The bedroom and its toys. The bubbles are in bubbles.cpp.
#include "levels/level6/level6_view.h"

#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "levels/common/motions.h"
#include "levels/common/veil.h"
#include "levels/level6/level6_tool_view.h"
#include "levels/level6/room.h"

namespace babbelwin {
namespace {

using namespace bedtime;

constexpr std::string_view kBox = "wanjuxiang";  // toy box
constexpr std::string_view kSlot = "wanjuxiang/wanju";
constexpr std::string_view kToy = "wanju";  // each toy, and their container too
// The twins (liangge: two) at play, and their rattles.
constexpr std::string_view kTwinsAtPlay[]{"liangge1", "liangge2", "cg_wanju_1", "cg_wanju_2"};

// The tray opens when this many toys are stored, so the layout must hold at least as many or the
// level can't go on.
constexpr int kToyCount = 5;
constexpr float kYouMayLikeWait = 1.3F;

constexpr float kBoxWait = 1;
constexpr float kBoxGoneX = -1000;

constexpr Vec2 kIntoBox{0, -50};
constexpr int kLongestWaitPerTag = 5;

// Each toy has a rhythm of its own.
void startWiggling(Node& toy) {
    // Drawn once for each toy, so its pause stays the same from one wiggle to the next. A toy with
    // tag 3 waits 3, 6, 9, 12 or 15 seconds.
    const auto wait = static_cast<float>(dice().between(1, kLongestWaitPerTag) * toy.tag());
    toy.run(forever(sequence({delay(wait), wiggle()})));
}

void hideChildren(const Node& parent) {
    for (Node* child : parent.children()) child->setVisible(false);
}

}  // namespace

void Level6View::onRun() {
    addUIBg("6_bj.csb");
    addUI(QuibReaderManager::getActionNodeFromStudio(isTwins() ? "6_2.csb" : "6.csb", ALIGN_BOTTOM_CENTER,
                                                     SCALE_SMALL));
    for (const Baby& baby : babies()) {
        // Twins are first seen at play; openTray() shows their restless pictures later. A single
        // baby's is left as the layout has it.
        if (isTwins()) part(baby.restless).setVisible(false);
        part(baby.asleep).setVisible(false);
        part(baby.dreams).setVisible(false);
    }
    part(kLampMist).setVisible(false);
    part(kVeil).setOpacity(OPACITY_ARMED);
    after(kYouMayLikeWait, [this] { openYouMayLike(); });
    InitRoom();
}

void Level6View::InitRoom() {
    // Saved before any toy can move the slot: dropIntoBox() aims from this position and
    // onToyStored() returns the slot to it.
    wanjuPos_ = part(kSlot).position();
    part(kSlot).setOpacity(OPACITY_ARMED);
    slideIn(part(kBox), kOffStageLeft, {}, kBoxWait);
    for (Node* place : part(kPlaces).children()) {
        // Armed means waiting for a tool, which is what Level6ToolView::freePlacesFor() looks for.
        place->setOpacity(OPACITY_ARMED);
        hideChildren(*place);
    }
    // The bubbles stay hidden until stirBubbles() runs, when the bubble maker reaches its place.
    hideChildren(part(kBubbles));
    for (Node* toy : part(kToy).childrenNamed(kToy)) startWiggling(*toy);
}

// The popup pauses the level. A toy in the hand would hang over it and keep every touch from it, so the toy
// goes back first.
void Level6View::openYouMayLike() {
    // A toy still in the hand is shown in the room again. One already taken by the box stays
    // hidden, since it counts as stored.
    if (getDropNode() != nullptr && !isDropTaken()) setVisibleWithShadows(*getDropNode(), true);
    finishDrag();
    effects().removeMoveHead();
    QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
}

bool Level6View::onTouchBegan(const Touch& touch) {
    if (grabToy(touch)) return true;
    // A tap that pops a bubble never blows one as well. Neither starts a drag, hence the false.
    if (!popBubble(touch.location)) blowBubble(touch.location);
    return false;
}

void Level6View::onTouchMoved(const Touch& touch) {
    if (getDropNode() == nullptr || isDropTaken()) return;
    const Node& slot = part(kSlot);
    // The slot holds one toy at a time. It is unarmed while a toy hops in, so a second toy is not
    // accepted until onToyStored() arms it again.
    if (slot.opacity() == OPACITY_ARMED && getIsClickNode(slot, touch.location)) dropIntoBox(*getDropNode());
    onDropMove(touch);
}

void Level6View::onTouchEnded(const Touch& touch) {
    if (getDropNode() == nullptr) return;
    if (isDropTaken()) {
        finishDrag();
    } else {
        onDropEnd(touch);
    }
}

bool Level6View::grabToy(const Touch& touch) {
    Node* toy = firstHit(part(kToy).childrenNamed(kToy), touch.location);
    if (toy == nullptr) return false;
    // The toy may be caught in mid-wiggle, so its scale is set back to 1 once the wiggling has
    // stopped.
    toy->stopActions();
    toy->setScale(1);
    beginDrag(*toy, touch);
    effects().addMoveHead(*toy, part(kSlot));
    return true;
}

void Level6View::dropIntoBox(const Node& toy) {
    effects().removeMoveHead();
    // The slot itself plays the toy from here on: it takes the picture for the toy's tag, for
    // instance cg_wanju3.png for tag 3, and hops 50 down into the box while the dragged toy is
    // hidden.
    auto& slot = part<Sprite>(kSlot);
    slot.setPicture(numbered("cg_6/cg_wanju/cg_wanju", toy.tag(), ".png"));
    slot.setOpacity(OPACITY_DONE);
    slot.run(sequence({hopTo(wanjuPos_ + kIntoBox), call([this] { onToyStored(); })}));
    getDropingView()->setVisible(false);
}

void Level6View::onToyStored() {
    Node& slot = part(kSlot);
    // The particles are added before the slot goes back, while it is still where the toy landed.
    QuibEffectManager::addFinishedPar(slot);
    slot.setOpacity(OPACITY_ARMED);
    slot.setPosition(wanjuPos_);
    // Counted when the hop ends, not at the drop, so the fifth toy is seen going in before the box
    // leaves.
    if (++wanjuNum_ >= kToyCount) openTray();
}

void Level6View::openTray() {
    part(kBox).run(slideAway(part(kBox), kBoxGoneX));
    // Added to this view itself, because the tray finds the level through its parent.
    add(create<Level6ToolView>());
    if (!isTwins()) return;
    for (const std::string_view name : kTwinsAtPlay) part(name).setVisible(false);
    for (const Baby& twin : kTwins) part(twin.restless).setVisible(true);
}

}  // namespace babbelwin
