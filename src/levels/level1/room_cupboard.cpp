// Stocking the table from the cupboard.
#include <algorithm>

#include "framework/game.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {

using namespace feeding;

namespace {

constexpr std::string_view kCupboard = "guizi";
constexpr float kBounceScale = 1.2F;
constexpr float kBounceSeconds = 0.3F;
constexpr float kBouncePauseSeconds = 0.1F;

// Scales relative to the item's own scale, so an item resting at 0.5 grows to 0.6 and returns to
// 0.5. The sparkle comes after 0.3 + 0.1 + 0.3 = 0.7 seconds.
void bounceAndSparkle(Node& item) {
    const float rest = item.scale();
    item.run(
        sequence({scaleTo(kBounceSeconds, kBounceScale * rest), delay(kBouncePauseSeconds),
                  scaleTo(kBounceSeconds, rest), call([&item] { QuibEffectManager::addDressUpPar(item); })}));
}

}  // namespace

bool Level1View::takeFromCupboard(const Touch& touch) {
    Node* thing = firstHit(thingsIn(kCupboard), touch.location);
    if (thing == nullptr) return false;
    // One slice leans on the other, and has to go first.
    Node& frontSlice = part(kCupboard).part(kSlices.front().item);
    // A touch on the rear slice picks up the front one instead, for as long as that one is still
    // visible.
    if (thing->name() == kSlices.back().item && frontSlice.isVisible()) thing = &frontSlice;
    beginDrag(*thing, touch);
    return true;
}

void Level1View::placeOnTable(const Node& thing, const Touch& touch) {
    for (Node* place : thingsIn(kTableItems)) {
        // A filled place is no longer armed, so the second slice, despite its equal tag, fits only
        // the place that the first one left empty.
        const bool fits = place->opacity() == OPACITY_ARMED && place->tag() == thing.tag();
        if (!fits || !getIsClickNode(*place, touch.location)) continue;
        // By name, since the two slices share a tag.
        part(kOutlines).part(place->name()).setOpacity(OPACITY_ARMED);
        place->setOpacity(OPACITY_DONE);
        bounceAndSparkle(*place);
        getDropingView()->setVisible(false);
    }
}

bool Level1View::isTableStocked() const {
    return std::ranges::none_of(thingsIn(kTableItems), [](const Node* place) {
        // The places of the finished treats are left out, because those stay empty until serveFood
        // puts a cooked treat there. Counting them would keep the babies from ever arriving.
        return place->opacity() == OPACITY_ARMED && findRow(kTreats, &Treat::item, place->name()) == nullptr;
    });
}

}  // namespace babbelwin
