#pragma once

#include "autoplay/player.h"
#include "levels/level1/level1_view.h"

// The gestures of the feeding room, for its route and its tests.
namespace babbelwin::feeding {

inline Level1View& room() {
    return *Level1View::Level1ViewInstance;
}

inline bool isOnTable(const Node& item) {
    return item.isVisible() && item.opacity() == OPACITY_DONE;
}

// Drags one thing from the cupboard to its place. False if the cupboard is empty.
inline bool stockOneThing(Player& player) {
    for (const Node* thing : room().part("guizi").children()) {
        for (const Node* place : room().part(kTableItems).children()) {
            if (!thing->isVisible() || place->tag() != thing->tag() || place->opacity() != OPACITY_ARMED)
                continue;
            player.drag(*thing, *place);
            return true;
        }
    }
    return false;
}

// The thing on the table that a food is cooked from.
inline Node& rawThing(FOOD_TYPE food) {
    return *room().part(kTableItems).findByTag(food);
}

inline Vec2 mouthOf(const Diner& diner) {
    return middleOf(diner.smear());
}

// With the spoon in the hand: to the bowl, then to the mouth.
inline void carrySpoonful(Player& player, const Bowl& bowl, const Diner& diner) {
    player.moveTo(room().part(bowl.middle).windowPosition());
    player.moveTo(mouthOf(diner));
}

// With the tissue in the hand: so many moves to and fro on the face.
inline void rub(Player& player, const Diner& diner, int moves) {
    constexpr float kRubReach = 12;
    for (int move = 0; move < moves; ++move) {
        player.moveOnce(mouthOf(diner) + Vec2{move % 2 == 0 ? kRubReach : -kRubReach, 0} * fitScale());
    }
}

}  // namespace babbelwin::feeding
