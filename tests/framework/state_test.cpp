/*
 * Checks what is kept and read as data: splitting of strings, records that outlast a restart, and
 * the fitting of a layout to the window. The restart is played by two games, one after the other,
 * over the same store.
 */
#include <gmock/gmock.h>

#include "autoplay/game.h"
#include "framework/state/records.h"

namespace babbelwin {
namespace {

TEST(State, SplittingKeepsEmptyPiecesButTheLast) {
    // A comma ends a piece, so "a,,b," gives three pieces with an empty one in the middle, and an
    // empty text gives none.
    const std::map<std::string, std::vector<std::string>> cases{
        {"", {}}, {"a", {"a"}}, {"a,,b,", {"a", "", "b"}}, {",a", {"", "a"}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(QuibData::getStringVector(text, ","), pieces) << text;
}

TEST(State, WhatIsWrittenSurvivesARestartUnderItsKeys) {
    const BenchOptions options;
    // Written before a game exists, as if by an earlier run. The first map is open in spite of its
    // stored false.
    options.store->setBool("map1_open", false);
    options.store->setBool("collection12_open", true);
    {
        const Game game(options);
        EXPECT_EQ(gameData().getMap(), 0);
        EXPECT_TRUE(MapManager::getInstance().getMap(1).open);
        gameData().setMap(4);
        gameData().setMapRoleX(12.5F);
        TrophyManager::getInstance().changeTrophyPosition(6, -3, 40);
        gameData().setMap(5);  // not written
    }
    const Game restarted(options);
    EXPECT_EQ(gameData().getMap(), 4);
    EXPECT_EQ(options.store->getFloat("map_role_x"), 12.5F);
    EXPECT_EQ(options.store->getInt("trophy6_x"), -3);
    EXPECT_EQ(TrophyManager::getInstance().getTrophy(6).y, 40);
    EXPECT_TRUE(CollectionManager::getInstance().getCollect(12).open);
    EXPECT_FALSE(CollectionManager::getInstance().getCollect(13).open);
}

TEST(Reader, FitsALayoutToAWideWindow) {
    const Game game({.size = {936, 432}});
    struct Case {
        ALIGNTYPE align;
        SCALETYPE scale;
        Rect box;
    };
    // The layout is 1024 x 768. By height the factor is 432 / 768 = 0.5625, so the box is 576 wide
    // and starts at 936 - 576 = 360 on the right or 180 in the middle. By width it is 936 / 1024,
    // so the box is 702 high and starts at -135 or -270.
    for (const Case& each : {Case{ALIGN_RIGHT_BOTTOM, SCALE_SMALL, {{360, 0}, {576, 432}}},
                             Case{ALIGN_BOTTOM_CENTER, SCALE_FULL_Y, {{180, 0}, {576, 432}}},
                             Case{ALIGN_CENTER, SCALE_BIG, {{0, -135}, {936, 702}}},
                             Case{ALIGN_TOP_CENTER, SCALE_FULL_X, {{0, -270}, {936, 702}}},
                             Case{ALIGN_CENTER, SCALE_FULL, {{0, 0}, {936, 432}}},
                             Case{ALIGN_NONE, SCALE_NONE, {{0, 0}, {1024, 768}}}}) {
        const Rect box = QuibReaderManager::getNodeFromStudio("ReadyGo.csb", each.align, each.scale)->box();
        EXPECT_EQ(box.origin, each.box.origin) << each.align;
        EXPECT_EQ(box.size, each.box.size) << each.align;
    }
}

}  // namespace
}  // namespace babbelwin
