/*
 * Places rectangles on a 64 by 64 page in rows and checks the exact corner of each, so the order
 * of the calls matters: every spot depends on what was taken and given back before it.
 */
#include "engine/render/shelves.h"

#include <gmock/gmock.h>

#include <array>

namespace babbelwin {
namespace {

using testing::Optional;

MATCHER_P2(At, x, y, "") {
    return arg.x == x && arg.y == y;
}

TEST(Shelves, FillRowsOfLikeHeightsAndTakeBackWhatIsGiven) {
    Shelves page(64);
    const auto wide = page.take(40, 10);
    EXPECT_THAT(wide, Optional(At(0, 0)));
    EXPECT_THAT(page.take(24, 12), Optional(At(40, 0)));  // a row of 12 takes both
    EXPECT_THAT(page.take(1, 12), Optional(At(0, 12)));   // that row is full
    EXPECT_THAT(page.take(8, 20), Optional(At(0, 24)));   // taller ones start a row of their own
    for (const auto& [width, height] : {std::pair{65, 1}, {1, 65}, {0, 5}, {5, 0}}) {
        EXPECT_EQ(page.take(width, height), std::nullopt) << width << "x" << height;
    }
    // A spot holds no size, so the width is passed again; this frees x from 0 to 40 in the first
    // row.
    page.giveBack(*wide, 40);
    EXPECT_THAT(page.take(30, 11), Optional(At(0, 0)));
    EXPECT_THAT(page.take(10, 11), Optional(At(30, 0)));
    // 30 + 10 fill the gap again, so this goes to the second row, beside the 1 already there.
    EXPECT_THAT(page.take(1, 11), Optional(At(1, 12)));
}

TEST(Shelves, RowsGivenBackJoinForATallPictureAndTheLastOnesGo) {
    Shelves page(64);
    std::array<Shelves::Spot, 8> rows;
    for (auto& row : rows) row = page.take(64, 8).value();
    EXPECT_EQ(page.take(1, 1), std::nullopt);

    for (const int row : {2, 3, 4, 5}) page.giveBack(rows.at(row), 64);
    EXPECT_THAT(page.take(64, 32), Optional(At(0, 16)));
    EXPECT_EQ(page.take(1, 1), std::nullopt);

    // The four rows are now one that starts at 16, so it is given back once and not as four.
    page.giveBack({0, 16}, 64);
    for (const int row : {0, 1, 6, 7}) page.giveBack(rows.at(row), 64);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_THAT(page.take(64, 64), Optional(At(0, 0)));
}

}  // namespace
}  // namespace babbelwin
