// Bringing a food to a baby, by dragging it or on the spoon.
#include <algorithm>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {

using namespace feeding;

namespace {

constexpr Vec2 kJamOnSlice{58.72F, 47.28F};
constexpr std::string_view kSpoonPicture = "cg_1/cg_tanchu/tudou/tudouni/cg_tudounichi2.png";
constexpr Vec2 kLoadOnSpoon{28.5F, 17};
constexpr Vec2 kSpoonHotSpot{-0.38F, -0.22F};
// Three spoonfuls take away 3 x 85 = 255.
constexpr int kSpoonfulOpacity = 85;  // a third of a bowl
constexpr float kChewSeconds = 1;
constexpr float kLongTantrumSeconds = 0.8F;
constexpr float kShortTantrumSeconds = 0.6F;

// Whether a tray target waits for its food, and the point is on its `area`.
bool takes(const Node& target, const Node& area, Vec2 point) {
    return target.opacity() == OPACITY_ARMED && QuibBaseView::getIsClickNode(area, point);
}

}  // namespace

void Level1View::beginSliceDrag(Node& slice, const Touch& touch) {
    const auto jam = create<Sprite>(slice.part<Sprite>(kTopping).texture());
    // The jam is a child node of the slice on the table, so the dragged picture is given a jam
    // sprite of its own.
    beginDrag(slice, touch).add(jam).setPosition(kJamOnSlice);
}

void Level1View::beginSpoonDrag(Node& spoon, const Touch& touch) {
    Sprite& load = beginDrag(spoon, touch, kSpoonPicture).add(create<Sprite>());
    load.setName(kTopping);
    // An armed load is an empty spoon. moveSpoon finds it by the name kTopping and gives it a
    // picture once the tip is in a bowl. Every drag starts with a new, empty load.
    load.setOpacity(OPACITY_ARMED);
    load.setPosition(kLoadOnSpoon);
}

void Level1View::offerTreat(const Treat& treat, Vec2 point) {
    for (Diner& diner : diners_) {
        Node& target = diner.tray().part(treat.item);
        // For juice only the vessel's part of the target counts as hit, not the whole target.
        const Node& area = treat.food == FOOD_GUOZHI ? target.part(treat.vessel) : target;
        if (!takes(target, area, point)) continue;
        acceptFood(diner, target);
        const bool isQuiet = treat.food == FOOD_DANGAO && diner.isLeft();
        if (isTwins() && !isQuiet) onPlayEffect(kEatingSound);
        upsetSibling(diner, kLongTantrumSeconds);
        // One treat feeds one diner, so the search ends with the first whose target takes it.
        return;
    }
}

void Level1View::offerSlice(const Slice& slice, Vec2 point) {
    // Toast is fed to the front diner alone, since addRandFood2 keeps it out of the right twin's
    // list.
    Diner& diner = diners_.front();
    Node& target = diner.tray().part(slice.target);
    if (!takes(target, target, point)) return;
    acceptFood(diner, target);
    if (isTwins()) onPlayEffect(kEatingSound);
    // Only the front slice upsets the sibling, so a toast of two slices causes one tantrum and not
    // two.
    if (slice.item == kSlices.front().item) upsetSibling(diner, kShortTantrumSeconds);
}

// Marks the food as taken but does not start the eating: onTouchEnded does that for fedDiner_ when
// the finger lifts. At OPACITY_DONE the target takes nothing more.
void Level1View::acceptFood(Diner& diner, Node& target) {
    effects().removeMoveHead();
    target.setOpacity(OPACITY_DONE);
    getDropingView()->setVisible(false);
    diner.show(Face::Eating);
    fedDiner_ = &diner;
}

// Each move first tries to load an empty spoon from a filled bowl, then to feed the load to a
// diner whose target for that bowl is armed. The same drag can go back and forth until the bowl is
// empty.
void Level1View::moveSpoon(const Touch& touch) {
    const Vec2 tip = hotSpot(touch, *getDropingView(), kSpoonHotSpot);
    auto& load = getDropingView()->part<Sprite>(kTopping);
    for (const Bowl& bowl : kBowls) {
        const Node& content = part(bowl.content);
        if (part(bowl.node).opacity() != OPACITY_DONE || content.opacity() <= OPACITY_ARMED) continue;
        // With twins, oatmeal is scooped where its raw thing stands on the table instead of at the
        // bowl's content.
        const Node& fillArea = isTwins() && bowl.food == FOOD_MAIPIAN ? tableItem(bowl.raw) : content;
        if (takes(load, fillArea, tip)) {
            effects().removeMoveHead();
            load.setPicture(bowl.spoonful);
            load.setOpacity(OPACITY_DONE);
        }
        for (Diner& diner : diners_) {
            const Node& target = diner.tray().part(bowl.target);
            if (load.opacity() != OPACITY_DONE || !takes(target, target, tip)) continue;
            // The load is emptied before the feeding, so one spoonful cannot go to both twins.
            load.setOpacity(OPACITY_ARMED);
            feedSpoonful(diner, bowl);
        }
    }
}

void Level1View::feedSpoonful(Diner& diner, const Bowl& bowl) {
    Node& content = part(bowl.content);
    // The bowl's content is itself the count of what is left: from 255 it goes to 170, 85 and 0.
    // onSpoonfulChewed reads it a second later to see whether the meal is over.
    content.setOpacity(std::max(0, content.opacity() - kSpoonfulOpacity));
    diner.show(Face::Eating);
    onPlayEffect(kEatingSound);
    upsetSibling(diner, kShortTantrumSeconds);
    Node& target = diner.tray().part(bowl.target);
    // Neither armed nor done, so the target refuses another spoonful until onSpoonfulChewed
    // decides how it goes on.
    target.setOpacity(OPACITY_BUSY);
    target.after(kChewSeconds, [this, &diner, &bowl] { onSpoonfulChewed(diner, bowl); });
}

void Level1View::upsetSibling(const Diner& fed, float seconds) const {
    for (const Diner& diner : diners_) {
        // Diners are compared by address, so this does nothing for an only baby.
        if (&diner != &fed) diner.throwTantrum(seconds);
    }
}

}  // namespace babbelwin
