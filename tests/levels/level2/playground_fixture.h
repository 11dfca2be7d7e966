#pragma once

#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "levels/level2/level2_view.h"
#include "levels/level2/playground_game.h"

namespace babbelwin {

// Level 2, with short cuts into its games.
class Playground {
public:
    explicit Playground(bool twins = false, Size size = kDesignSize) : game({.size = size}), player(game) {
        game.enter(SCENE_LEVEL2, twins);
        waitForLayout();
    }

    static PlaygroundView& view() { return *findInScene<PlaygroundView>(); }
    static Node& part(std::string_view path) { return view().part(path); }
    static ReadyGo* overlay() { return findInScene<ReadyGo>(); }
    static ProgressBar& bar(std::string_view group = "jindutiao") {
        return part(group).part<ProgressBar>("jindutiao/LoadingBar");
    }
    static int progress() { return gameData().getLoadCount(); }

    void waitForLayout() {
        ASSERT_TRUE(player.waitUntil([] { return view().getUINode() != nullptr; }, 4));
    }
    // Until the moment that its layout appears.
    void openAtOnce(GameNumber number) {
        auto& level = currentView()->as<Level2View>();
        level.setGameNumber(number);
        level.onDecodeNext();
        waitForLayout();
    }
    // Until the babies have walked in.
    void open(GameNumber number) {
        openAtOnce(number);
        player.wait(0.7);
    }
    // Until the moment that play starts.
    void countDown() {
        player.wait(0.4);
        ASSERT_NE(overlay(), nullptr);
        player.tap(overlay()->button());
        ASSERT_TRUE(player.waitUntil([] { return overlay() == nullptr; }, 4));
    }
    // Opens one of the games that have a bar, seats its babies and starts it.
    void start(GameNumber number) {
        open(number);
        if (number == GameNumber::Swing) player.drag(part("bb"), part("qiuqian/cg_baobao"));
        for (const std::string baby : {"baobao1", "baobao2"}) {
            if (view().getUINode()->find(baby) == nullptr) continue;
            player.drag(part(baby),
                        part(number == GameNumber::Seesaw ? "qiaoqiaoban/" + baby
                                                          : "zhuaqiqiu/shengjiangtai/" + baby + "_"));
        }
        countDown();
        player.wait(0.4);
    }
    void pressNext() { player.tap(buttons().button("next")); }

    // Leaves the game's own items out, so that a test can send its own.
    static void clearLanes(const Node& layout) {
        layout.part("wupin").stopActions();
        for (Node* item : playground::itemsInLanes(layout.part("wupin"))) item->remove();
    }

    Game game;
    Player player;
};

}  // namespace babbelwin
