// A first start, the consent, and every level in turn.
#include "autoplay/route.h"

namespace babbelwin {
namespace {

constexpr int kLevels = 6;

void play(Player& player) {
    for (int level = 1; level <= kLevels; ++level) routes().at(numbered("level", level)).play(player);
}

const RouteEntry entry("all", {play});

}  // namespace
}  // namespace babbelwin
