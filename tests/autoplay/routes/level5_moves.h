#pragma once

#include "autoplay/player.h"
#include "levels/level5/kai_che_view.h"
#include "levels/level5/show_tool_view.h"
#include "levels/level5/show_view.h"
#include "levels/level5/wu_pin_view.h"
#include "levels/level5/zu_zhuang_che_tool_view.h"
#include "levels/level5/zu_zhuang_che_view.h"

// What the player sees and does on the car trip, for its route and for its tests.
namespace babbelwin::trip {

// The step on the screen if it is a T, else null.
template <class T>
T* currentStep() {
    const Node* level = currentView();
    if (level == nullptr || level->children().empty()) return nullptr;
    return dynamic_cast<T*>(level->children().front());
}

// --- Building the car

Node& tray();
// Drags one piece to its outline. False if the tray has none left.
bool placePiece(Player& player);
// Opens a list and waits until it is still. Gives the middle of one of its first icons.
Vec2 findIcon(Player& player, std::string_view button, int number);

// --- Packing

// Null while the notebook's item is out of the cabinet.
Node* wantedItem(const WuPinView& packing);
// How many items lie in the box, or hop into it.
int packedItems(const WuPinView& packing);

// --- Driving

float progress(const KaiCheView& drive);
// Presses "Go" or "again", if there is one to press.
void pressStart(Player& player);
// The obstacle that is inside the window and not yet behind the car, or null.
const Node* obstacleAhead(const KaiCheView& drive);
// Takes hold of the car, moves it to a height in the layout, and lets go.
void steerTo(Player& player, float y);
// Changes lanes if the obstacle ahead is in the car's way, like a child: 0.4 s after seeing it.
void dodge(Player& player);

}  // namespace babbelwin::trip
