// Ten minutes of random input anywhere; afterwards the map must still be within reach.
#include "autoplay/route.h"
#include "autoplay/toddler.h"

namespace babbelwin {
namespace {

constexpr double kMonkeySeconds = 600;
constexpr float kLongestPauseSeconds = 0.3F;
constexpr int kOneInHowManyBackKey = 80;
// Left to itself the monkey would spend its time in the menus, so now and then it is put into a level.
constexpr double kSecondsPerOuting = 60;
constexpr int kLevels = 6;

void romp(Player& player, Toddler& monkey) {
    const double end = player.seconds() + kSecondsPerOuting;
    while (player.seconds() < end) {
        monkey.misbehave();
        monkey.tire();
        if (player.random().below(kOneInHowManyBackKey) == 0) player.pressBack();
        player.wait(player.random().uniform(0, kLongestPauseSeconds));
    }
}

void play(Player& player) {
    Toddler monkey(player, Toddler::Range::Anywhere);
    romp(player, monkey);
    for (int outing = 1; outing * kSecondsPerOuting < kMonkeySeconds; ++outing) {
        if (player.random().below(2) == 0) goToLevel(player, player.random().between(1, kLevels));
        romp(player, monkey);
    }
    player.shot("monkey-end");
    goToMap(player);
}

const RouteEntry entry("monkey", {play});

}  // namespace
}  // namespace babbelwin
