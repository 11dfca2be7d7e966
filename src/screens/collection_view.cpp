/*
 * Shows the card album and lets one collected card at a time grow over a veil and shrink back. The
 * start of a touch picks the click node, and its end closes the album, enlarges the card or
 * shrinks the copy. While a copy exists the click node stays the card it was made from, which
 * tells the copy where to return. onShrunk() ends that state and makes the cards tappable again.
 */
#include "screens/collection_view.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "framework/state/records.h"

namespace babbelwin {
namespace {

constexpr std::string_view kCopyName = "selectView";
constexpr std::string_view kVeilName = "huiceng";  // grey layer

constexpr int kCardBack = 0;
constexpr int kMostSparkles = 2;

constexpr Vec2 kEnlargedPlace{340, 440};
constexpr float kEnlargedScale = 0.6F;
constexpr float kZoomSeconds = 0.5F;
constexpr float kVeilWindows = 2;  // how many windows wide and tall the veil is

bool isCollected(const Node& card) {
    return CollectionManager::getInstance().getCollect(card.tag()).open;
}

Action zoomTo(Vec2 place, float scale) {
    return parallel({moveTo(kZoomSeconds, place), scaleTo(kZoomSeconds, scale)});
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    addUI(QuibReaderManager::getNodeFromStudio680_1024("collect/collection.csb", ALIGN_BOTTOM_CENTER,
                                                       SCALE_SMALL));
    for (Node* card : getUINode()->childrenNamed("card")) {
        // A card with tag 7 shows card_7 once it is collected and card_0, the back, until then.
        card->as<Sprite>().setPicture(
            numbered("collect/card_", isCollected(*card) ? card->tag() : kCardBack, ".png"));
    }
    addSparkles();
}

std::vector<Node*> CollectionView::collectedCards() const {
    std::vector<Node*> cards = getUINode()->childrenNamed("card");
    std::erase_if(cards, [](const Node* card) { return !isCollected(*card); });
    return cards;
}

void CollectionView::addSparkles() {
    const std::vector<Node*> cards = collectedCards();
    const int count = static_cast<int>(cards.size());
    for (int sparkle = 0; sparkle < std::min(count, kMostSparkles); ++sparkle) {
        // One or two collected cards get a sparkle each. From three on, each sparkle draws its
        // card at random, so both may fall on the same one; with none the loop doesn't run.
        Node& card = *cards[count > kMostSparkles ? dice().below(count) : sparkle];
        card.add(create<ParticleSystem>("collect/kapian.plist"))
            .setPosition(card.size().middle());  // kapian: card
    }
}

Node* CollectionView::enlarged() const {
    return getUINode()->find(kCopyName);
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // The click node is left as it is, so a touch anywhere, even on the close button, ends in
    // shrinking the open card.
    if (enlarged() != nullptr) return true;
    if (getIsClickNode(part("close"), touch.location)) {
        setClickNode(&part("close"));
    } else {
        // A miss stores null, and onTouchEnded() then does nothing.
        setClickNode(firstHit(collectedCards(), touch.location));
        if (getClickNode() != nullptr) sound().onPlayEffect(kClickSound);
    }
    return true;
}

void CollectionView::onTouchEnded(const Touch& /*touch*/) {
    Node* picked = getClickNode();
    if (picked == nullptr) return;
    if (picked->name() == "close") {
        remove();
    } else if (enlarged() == nullptr) {
        // A full-opacity copy may be sent back even while it is still growing. One on its way back
        // has OPACITY_USED and falls through both tests.
        enlarge(picked->as<Sprite>());
    } else if (enlarged()->opacity() == OPACITY_DONE) {
        shrink(*enlarged(), *picked);
    }
}

void CollectionView::addVeil() {
    Node& album = *getUINode();
    Sprite& veil = album.add(create<Sprite>(kVeilPicture));
    veil.setName(kVeilName);
    veil.setPosition(kUprightDesignSize.middle());
    // The veil is a child of the album and shares its scale, so that is divided out. With the
    // album at 0.5 and a window 1000 wide, the cover is 4000 in album units, or 2000 on the
    // screen.
    const Size cover = windowSize() * (kVeilWindows / album.scale());
    veil.setScale({cover.width / veil.size().width, cover.height / veil.size().height});
}

void CollectionView::enlarge(Sprite& card) {
    // Added before the copy, so that the copy comes after it among the album's children.
    addVeil();
    card.setVisible(false);
    Sprite& copy = getUINode()->add(create<Sprite>(card.texture()));
    copy.setName(kCopyName);
    copy.setScale(card.scale());
    copy.setPosition(card.position());
    copy.run(zoomTo(kEnlargedPlace, kEnlargedScale));
}

void CollectionView::shrink(Node& copy, const Node& card) {
    copy.setOpacity(OPACITY_USED);  // on its way back, it answers no touch
    // Stops a zoom still under way, so that two moves don't pull at the copy together.
    copy.stopActions();
    copy.run(sequence({zoomTo(card.position(), card.scale()), call([this] { onShrunk(); })}));
}

void CollectionView::onShrunk() {
    // The click node is still the card hidden by enlarge(), so it must be shown before the node is
    // cleared.
    getClickNode()->setVisible(true);
    setClickNode(nullptr);
    part(kCopyName).remove();
    part(kVeilName).remove();
}

}  // namespace babbelwin
