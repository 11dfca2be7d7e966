/*
 * Asks for eight items, one at a time, to be dragged from the cabinet into the box. The notebook
 * shows the wanted item; dropping it over the box leads through pack() and onPacked() to the next
 * request, or to finish() after the eighth. isAsking_ is true only while a request is open, so
 * nothing is accepted during the hop into place.
 */
#include "levels/level5/wu_pin_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/sounds.h"

namespace babbelwin {
namespace {

constexpr int kItemsToPack = 8;
constexpr int kLastItem = 25;
constexpr int kLastDrink = 4;
constexpr int kTeddy = 11;
constexpr int kNappy = 9;
constexpr std::array kItemsOnlyForTwins{7, 10, 20, 24, 25};

constexpr float kBoxAwayX = -1000;
constexpr float kBoxEntranceWait = 1;
constexpr float kWantedPulseScale = 1.2F;

bool contains(const auto& items, int item) {
    return std::ranges::find(items, item) != items.end();
}

std::string pictureOf(int item) {
    return numbered("cg_5/cg_wupin/wupin", item, ".png");
}

Sprite& putInto(Node& place, int item) {
    Sprite& picture = place.add(create<Sprite>(pictureOf(item)));
    picture.setPosition(place.size().middle());
    return picture;
}

}  // namespace

std::vector<int> WuPinView::onRandWuPin() {
    // A drink, the teddy and the nappy are in every list. The drinks end at 4, so these three
    // can't be equal.
    std::vector<int> items{dice().between(1, kLastDrink), kTeddy, kNappy};
    while (items.size() < kItemsToPack) {
        // An unsuitable draw is simply drawn again: 7 is dropped for one baby, and so is a number
        // already in the list. With one baby 20 items remain to choose from, so eight can be
        // found.
        const int item = dice().between(1, kLastItem);
        const bool isInCabinet = isTwins() || !contains(kItemsOnlyForTwins, item);
        if (isInCabinet && !contains(items, item)) items.push_back(item);
    }
    return items;
}

void WuPinView::onRun() {
    addBackground(trip::kIndoors);
    addUI(QuibReaderManager::getNodeFromStudio(isTwins() ? "guizi2.csb" : "guizi1.csb", ALIGN_BOTTOM_CENTER,
                                               SCALE_SMALL));
    onInitWuPin();
    // Both places are read before bringBoxIn() moves the box out of the window.
    kuangPos_ = box().position();
    wupinPos_ = dropZone().position();
    addRandWuPin();
    bringBoxIn();
}

void WuPinView::onInitWuPin() const {
    dropZone().setOpacity(OPACITY_ARMED);
}

void WuPinView::bringBoxIn() {
    box().setX(kBoxAwayX);
    box().run(sequence({delay(kBoxEntranceWait), call([this] { onPlayEffect(kToolSound); }),
                        moveTo(kSlideInSeconds, kuangPos_)}));
}

void WuPinView::addRandWuPin() {
    // The list is drawn once; the flag is cleared here, so later requests go on through the same
    // list.
    if (std::exchange(isRandWuPin_, false)) wupinList_ = onRandWuPin();
    notebookSlot().removeChildren();
    putInto(notebookSlot(), wanted()).run(pulse(kWantedPulseScale));
    notebookSlot().setTag(wanted());
    isAsking_ = true;
}

bool WuPinView::onTouchBegan(const Touch& touch) {
    Node* item = firstHit(part("guizi/wupin").childrenNamed("wupin"), touch.location);
    if (item == nullptr) return false;
    beginDrag(*item, touch);
    return true;
}

void WuPinView::onTouchMoved(const Touch& touch) {
    if (getDropNode() == nullptr || isDropTaken()) return;
    // The item is taken as soon as the finger carries it over the drop zone, without waiting for
    // it to be let go.
    if (accepts(*getDropNode(), touch.location)) pack();
    onDropMove(touch);
}

// Packed or not, the item goes back on its shelf: the cabinet never empties.
void WuPinView::onTouchEnded(const Touch& touch) {
    if (getDropNode() != nullptr) onDropEnd(touch);
}

bool WuPinView::accepts(const Node& item, Vec2 point) const {
    return isAsking_ && item.tag() == wanted() && getIsClickNode(dropZone(), point);
}

void WuPinView::pack() {
    isAsking_ = false;
    onPlayEffect(kDropSound);
    dropZone().setPicture(pictureOf(wanted()));
    Node& place = nextPlace();
    putInto(place, wanted());
    // The place's own position is kept first, because the place is then moved to the drop zone and
    // hops home from there.
    const Vec2 home = place.position();
    place.setPosition(wupinPos_);
    place.run(sequence({hopTo(home), call([this] { onPacked(); })}));
    // The picture in the box takes over from the one under the finger, which would otherwise be
    // seen twice.
    getDropingView()->setVisible(false);
}

void WuPinView::onPacked() {
    // The index goes up before nextPlace() and the new request are used. The eighth item makes it
    // 8 and ends the step, so no ninth is asked for.
    if (++wupinIndex_ == kItemsToPack) {
        finish();
        return;
    }
    QuibEffectManager::addFinishedPar(nextPlace());
    addRandWuPin();
}

void WuPinView::finish() const {
    notebookSlot().removeChildren();
    box().run(slideAway(box(), kBoxAwayX));
    buttons().onNextVisible(true);
}

}  // namespace babbelwin
