#pragma once

#include "autoplay/player.h"

namespace babbelwin {

// One move in the cooking game that is open, or none if it is time to wait. False if no game is open.
bool cookingMove(Player& player);

}  // namespace babbelwin
