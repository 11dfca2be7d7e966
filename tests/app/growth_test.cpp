/*
 * Plays the route "all" five times in one game and expects the counts of nodes, listeners,
 * scheduled jobs and textures to equal those taken after the first play. What the first play
 * leaves loaded is thus part of the measure and not growth.
 */
#include <gtest/gtest.h>

#include "autoplay/route.h"
#include "engine/actions/scheduler.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace babbelwin {
namespace {

using Census = std::map<std::string, std::size_t>;

// The least of a few seconds, so that a passing sparkle is not counted.
Census takeCensus(Player& player) {
    Census least;
    for (int step = 0; step < 5 * kStepsPerSecond; ++step) {
        player.step();
        assets().purge();
        std::size_t listeners = 0;
        for (const Node* node : allNodes()) listeners += node->listenerCount();
        const Census now{{"nodes", Node::liveCount()},
                         {"listeners", listeners},
                         {"actions", Engine::current().scheduler().jobCount()},
                         {"textures", Texture::liveCount()}};
        // Each count keeps its own least value, so 12, 9, 10 gives 9. The first step has to fill
        // the map, as a missing entry starts at 0 and would stay the least.
        for (const auto& [what, count] : now) least[what] = step == 0 ? count : std::min(least[what], count);
    }
    return least;
}

TEST(WholeGame, NothingGrowsOverFivePlays) {
    Game game;
    Player player(game, {.twins = true});
    routes().at("all").play(player);
    const Census first = takeCensus(player);
    for (int play = 2; play <= 5; ++play) {
        routes().at("all").play(player);
        EXPECT_EQ(takeCensus(player), first) << "after play " << play;
    }
}

}  // namespace
}  // namespace babbelwin
