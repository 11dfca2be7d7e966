#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "autoplay/player.h"

// What every route does: finding the way between the screens, and the frame of playing a level.
namespace babbelwin {

// Makes moves until the goal is reached, and gives up if that takes too long. A move may do nothing.
void playUntil(Player& player, const std::string& goalName, const std::function<bool()>& goal,
               const std::function<void()>& move, double limitSeconds = 120);

// One move toward closing the topmost popup. False if none is open.
bool closePopup(Player& player);
// Opens the gear menu if it has to, and presses one of its buttons.
void pressMenuButton(Player& player, std::string_view name);
// From anywhere, a first start included, to a map that takes touches, with the player's choice of babies.
void goToMap(Player& player);
// By way of the map, until the curtain has gone.
void goToLevel(Player& player, int level);

struct LevelPlan {
    int level = 0;
    // One move, picked from what is on the screen now; or none, if it is time to wait.
    std::function<void()> move = {};
    // Comes first in every turn, also with Next showing or a popup open: for checks, shots and detours.
    std::function<void()> look = {};
    double limitSeconds = 900;
};

// From the map through the level and back. It presses Next, closes popups and makes the mischief.
void playLevel(Player& player, const LevelPlan& plan);

}  // namespace babbelwin
