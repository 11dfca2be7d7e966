/*
 * Plays the juice recipe: it draws three fruits for the card, then leads from opening the lid
 * through filling and shutting the juicer to a timed run. onTouchBegan handles the taps and starts
 * the fruit drags, onToolMoved puts a matching fruit into its slot, and the release of the third
 * one frees the lid for shutting. TAG_MARKED passes the turn on, first to the open lid and then to
 * the switch, so neither reacts before its time. When the dial has run back, onJuiced ends the
 * game and onEnd hands the food over.
 */
#include "levels/level1/cooking/guo_zhi_view.h"

#include <algorithm>
#include <array>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level1/draw.h"

namespace babbelwin {
namespace {

constexpr std::string_view kRack = "guizi";
constexpr std::string_view kContents = "fangru";
constexpr std::string_view kJuice = "fangru/guozhi";
constexpr std::string_view kJuicer = "zhazhiji";
constexpr std::string_view kClosedLid = "zhazhiji/gaizi_guan";
constexpr std::string_view kOpenLid = "zhazhiji/gaizi_kai";
constexpr std::string_view kSwitch = "zhazhiji/kaiguan";
constexpr std::string_view kTicks = "gou";  // beside the workspace, like the card's pictures

constexpr std::string_view kFruitLandsSound = "shuiguofangru.mp3";
constexpr std::string_view kSwitchSound = "shuiguokai.mp3";
constexpr std::string_view kJuicingLoop = "shuiguojiaobanji.mp3";

constexpr int kFruitKinds = 9;
// Tied to the layout and to kPile: the card has a picture and a tick for each of these fruits,
// numbered from 1.
constexpr int kRecipeFruits = 3;

constexpr float kFirstHintSeconds = 1;
constexpr float kTickSeconds = 0.3F;
constexpr float kFallSeconds = 0.5F;
constexpr Vec2 kFall{0, -100};
// All slots lie on one spot; the fruits move aside in the order of their coming, so that they pile up.
constexpr std::array<Vec2, kRecipeFruits> kPile{{{-44, 0}, {44, 0}, {0, 62}}};
constexpr float kSwitchOnDegrees = 90;
constexpr float kJuicingSeconds = 2;
constexpr float kFadeSeconds = 0.5F;
constexpr float kAdmireSeconds = 1;

}  // namespace

void GuoZhiView::onInitGuoZhi() {
    // Ticks start at nothing and grow to full size in putIn.
    for (Node* tick : getUINode()->part(kTicks).children()) tick->setScale(0);
    // This arms the slots and, being one of the same children, kJuice, whose armed state means
    // that no juice has been made yet.
    armChildren(part(kContents));
    part(kOpenLid).setVisible(false);
    addShuiGuo();
    after(kFirstHintSeconds, [this] {
        // The child may have opened the lid within this second, and then the hint would point at a
        // hidden part.
        if (part(kClosedLid).isVisible()) effects().addClickHead(part(kClosedLid));
    });
}

std::vector<int> GuoZhiView::addRandShuiGuo() {
    return drawDifferent<int>(kRecipeFruits, kFruitKinds);
}

void GuoZhiView::addShuiGuo() {
    shuiGuoList_ = addRandShuiGuo();
    int place = 0;
    for (const int fruit : shuiGuoList_) {
        auto& picture = getUINode()->part<Sprite>(numbered("shuiguo", ++place));
        picture.setPicture(numbered("cg_1/cg_tanchu/guozhi/cg_shuiguo", fruit, ".png"));
        picture.setTag(fruit);
        // The tick gets the fruit's number so that putIn can find it from the slot's tag. If the
        // second fruit drawn is 7, shuiguo2 shows picture 7 and gou_2 is tagged 7.
        getUINode()->part(kTicks).part(numbered("gou_", place)).setTag(fruit);
    }
}

bool GuoZhiView::isInRecipe(int fruit) const {
    return std::ranges::count(shuiGuoList_, fruit) > 0;
}

bool GuoZhiView::onTouchBegan(const Touch& touch) {
    if (!canTouch_) return false;
    // The lid may be opened as long as there is no juice, even while the machine runs. A tap on it
    // starts no drag, hence false.
    if (isOn(kClosedLid, touch) && isArmed(kJuice)) {
        setLidOpen(true);
        return false;
    }
    if (isOn(kOpenLid, touch) && isMarked(kOpenLid)) {
        closeLid();
        return false;
    }
    if (isOn(kSwitch, touch) && isMarked(kSwitch)) {
        onPlayEffect(kSwitchSound);
        // The switch stays marked during the run, so this test keeps a second tap from starting
        // another machine. The touch then goes on to the rack.
        if (!zhaZhiJiNode_) startJuicer();
    }
    Node* fruit = firstHit(part(kRack).childrenNamed("shuiguo"), touch.location);
    if (fruit == nullptr) return false;
    beginDrag(*fruit, touch);
    // onToolMoved reads the fruit back from here, so it must be set before the first move.
    gameData().setShuiGuo(fruit->tag());
    return true;
}

void GuoZhiView::onToolMoved(Node& /*tool*/, const Touch& touch) {
    // The run frees the slots again, and the lid can be open then: a full juicer takes nothing.
    if (!part(kOpenLid).isVisible() || shuiGuoCount_ == kRecipeFruits) return;
    const int fruit = gameData().getShuiGuo();
    Node* slot = part(kContents).findByTag(fruit);
    // The recipe is tested first, and each fruit in it needs a slot with its tag. A fruit that is
    // already in finds its slot no longer armed and is refused.
    if (isInRecipe(fruit) && isFreeTarget(*slot, touch.location)) putIn(*slot);
}

// The rack never runs out: a fruit comes back to it, taken or not.
void GuoZhiView::onToolReleased(Node& /*tool*/, const Touch& touch) {
    // Only the release of the third fruit gets past this test, since a full juicer accepts no
    // more.
    if (isDropTaken() && shuiGuoCount_ == kRecipeFruits) {
        effects().addClickHead(part(kOpenLid));
        part(kOpenLid).setTag(TAG_MARKED);
    }
    onDropEnd(touch);
}

void GuoZhiView::setLidOpen(bool open) {
    effects().removeClickHead();
    onPlayEffect(kLidSound);
    part(kClosedLid).setVisible(!open);
    part(kOpenLid).setVisible(open);
}

void GuoZhiView::closeLid() {
    setLidOpen(false);
    // Without its mark the open lid ignores taps again, and the turn passes to the switch. The new
    // hint has to follow setLidOpen, which clears click hints.
    part(kOpenLid).setTag(0);
    effects().addClickHead(part(kSwitch));
    part(kSwitch).setTag(TAG_MARKED);
}

void GuoZhiView::putIn(Node& slot) {
    acceptDrop(slot);
    getUINode()->part(kTicks).partTagged(slot.tag()).run(scaleTo(kTickSeconds, 1, Ease::BackOut));
    // The count is the index of the free place and then goes up. The second fruit is set 44 to the
    // right of the common spot and falls 100 from there; the third starts 62 above it and ends 38
    // below. A fourth would make at() throw, which the check in onToolMoved prevents.
    slot.setPosition(slot.position() + kPile.at(shuiGuoCount_++));
    slot.run(
        sequence({plop(), moveBy(kFallSeconds, kFall), call([this] { onPlayEffect(kFruitLandsSound); })}));
}

void GuoZhiView::startJuicer() {
    effects().removeClickHead();
    part(kJuicer).setVisible(false);
    // The slots are emptied behind the hidden juicer, but shuiGuoCount_ stays at three, so they
    // take nothing more.
    armChildren(part(kContents));
    zhaZhiJiNode_ = addRunningMachine("1_zhazhiji.csb");
    const Node& running = zhaZhiJiNode_->part("guozhi");
    for (Node* content : running.part(kContents).children()) {
        // The machine's layout holds contents for other fruits too, tagged like the slots; those
        // outside the recipe are hidden, while the particles stay.
        content->setVisible(isInRecipe(content->tag()) || content->name() == "Particle_1");
    }
    sound().onPlayLoopEffect(kJuicingLoop);
    Node& dial = running.part(kSwitch);
    dial.setRotation(kSwitchOnDegrees);
    // The dial is the clock of the run: it turns from 90 degrees back to 0 in two seconds, and its
    // end calls onJuiced.
    dial.run(sequence({rotateTo(kJuicingSeconds, 0), call([this] { onJuiced(); })}));
}

void GuoZhiView::onJuiced() {
    zhaZhiJiNode_->remove();
    sound().onStopLoopEffect(kJuicingLoop);
    part(kJuicer).setVisible(true);
    part(kJuice).setOpacity(OPACITY_DONE);
    onEnd();
    onPlayEffect(kToolSound);
    // This is never set back, so no touch starts anything between the juice and the closing of the
    // popup.
    canTouch_ = false;
}

void GuoZhiView::onEnd() {
    // The hand-back comes 1.5 seconds after the juice: half a second of fading, the effect, then
    // one second to look at it.
    getUINode()->run(sequence({fadeTo(kFadeSeconds, OPACITY_ARMED), call([this] { playRecipeDone(); }),
                               delay(kAdmireSeconds), call([this] { handBack(); })}));
}

}  // namespace babbelwin
