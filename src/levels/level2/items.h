#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/sprite.h"

// The sweets, clouds and balloons that cross a game. They travel in lanes, the tagged children of "wupin".
namespace babbelwin::playground {

inline constexpr std::string_view kItems = "wupin";                             // things
inline constexpr std::string_view kSweetPictures = "cg_2/cg_daoju/cg_tangguo";  // props, sweet
inline constexpr int kKindsOfSweet = 5;
inline constexpr float kFall = -1000;

struct ItemStream {
    std::string_view pictures;  // numbered from 1
    int kinds = 0;
    float rise = 0;     // how far an item goes up; down, if negative
    float seconds = 0;  // for that way
    float period = 0;   // from one item to the next
};

// The swing's and the seesaw's.
inline constexpr ItemStream kQuickSweets{
    .pictures = kSweetPictures, .kinds = kKindsOfSweet, .rise = kFall, .seconds = 1, .period = 2.5F};

// Sets an item off from the middle of its lane. It goes when its way ends, caught or not.
Sprite& addItem(Node& lane, const ItemStream& stream, int kind);
// An item of any kind, in the lane that has the kind's number.
Sprite& addItemInItsLane(const Node& lanes, const ItemStream& stream);

// Those that have not been caught. A caught item is hidden.
std::vector<Sprite*> itemsInLane(const Node& lane);
std::vector<Sprite*> itemsInLanes(const Node& lanes);

}  // namespace babbelwin::playground
