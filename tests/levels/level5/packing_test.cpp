/*
 * Checks the list of items that the notebook asks for and the dragging of those items from the
 * cabinet into the box. A wanted item takes up a place in the box after a short hop, an unwanted
 * one returns, and the next button appears after the eighth.
 */
#include <set>

#include "trip_fixture.h"

namespace babbelwin::trip {
namespace {

using Packing = TripTest<WuPinView>;

TEST_F(Packing, TheNotebookAsksForEightDifferentItemsOfTheCabinet) {
    for (const bool twins : {false, true}) {
        enter(twins);
        std::set<int> asked;
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> items = WuPinView::onRandWuPin();
            ASSERT_EQ(std::set(items.begin(), items.end()).size(), 8U);
            ASSERT_LE(items[0], 4);
            ASSERT_EQ(items[1], 11);
            ASSERT_EQ(items[2], 9);
            asked.insert(items.begin(), items.end());
        }
        std::set<int> stocked;
        for (const Node* item : view().part("guizi/wupin").children()) stocked.insert(item->tag());
        // Equality works both ways: over 200 lists every stocked item has to be asked for at least
        // once, and nothing may be asked for that the cabinet lacks.
        EXPECT_EQ(asked, stocked);
        EXPECT_EQ(asked.size(), twins ? 25U : 20U);
    }
}

TEST_F(Packing, AnItemThatIsNotWantedGoesBack) {
    const Node& teddy = *view().part("guizi/wupin").findByTag(11);
    player.drag(teddy, view().part("kuang"));
    player.wait(0.4);

    EXPECT_EQ(packedItems(view()), 0);
    EXPECT_TRUE(teddy.isVisible());
}

TEST_F(Packing, AMissingPlaceInTheBoxStopsTheGameWithItsTag) {
    view().part("kuang").findByTag(0)->remove();
    const Node& item = *wantedItem(view());
    const Node& box = view().part("kuang");
    EXPECT_THAT([&] { player.drag(item, box); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("tagged 0")));
}

TEST_F(Packing, NothingIsAcceptedDuringAHopOrAfterTheLast) {
    const Vec2 box = middleOf(view().part("kuang"));
    const auto flick = [&](Vec2 item) {
        player.press(item);
        ASSERT_TRUE(effects().hasDragCopy());
        player.moveOnce(box);
        player.release();
        player.wait(0.35);
    };
    Vec2 item;
    for (int packed = 1; packed <= 8; ++packed) {
        EXPECT_FALSE(buttons().isNextVisible());
        item = middleOf(*wantedItem(view()));
        flick(item);
        // The second flick starts 0.35 seconds after the first release, while the hop is still
        // under way, and must not count. After round 3 the box therefore holds 3 items, not 6.
        flick(item);
        player.wait(0.05);
        ASSERT_EQ(packedItems(view()), packed);
    }
    flick(item);
    EXPECT_EQ(packedItems(view()), 8);
    EXPECT_TRUE(buttons().isNextVisible());
}

}  // namespace
}  // namespace babbelwin::trip
