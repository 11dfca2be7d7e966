#pragma once

#include <string>

#include "autoplay/player.h"

// Level 3 as a player sees it, for its route and its tests.
namespace babbelwin::bath {

// What the screen asks for: "tap", "temperature", "water-ready", "into-tub", "itch", "insects",
// "insects-gone", "foam", "rinse", "out-of-tub", "towel", "powder", "clean"; or "" between two of them.
std::string stage();
// One move in that stage. One with a tool ends as the tool is let go.
void makeMove(Player& player);
// The first baby's bar, or the second's.
float barPercent(bool second = false);

}  // namespace babbelwin::bath
