#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/progress_bar.h"
#include "levels/level1/food.h"

namespace babbelwin::feeding {

enum class Face { Crying, Waiting, Eating, Happy, Tantrum };

// A baby at the table: the only one, or one of the twins.
class Diner {
public:
    // `side` is a FEED_SIDE; `room` is the room's layout.
    Diner(int side, Node& room) : side_(side), room_(room) {}

    int side() const { return side_; }
    bool isLeft() const;
    // "left" or "right": the name of its tray in the room, and of its figure among the twins.
    std::string_view sideName() const { return isLeft() ? "left" : "right"; }
    Node& tray() const { return room_->part(sideName()); }
    Node& bubble() const { return room_->part(isLeft() ? "xiangfa_left" : "xiangfa_right"); }
    Node& progressGroup() const { return room_->part(isLeft() ? "jindutiao" : "jindutiao2"); }

    // --- The figure. The only baby has none until its first food is cooked.

    // `figure` holds a whole baby for each face.
    void seat(Node& figure, Face face);
    bool isSeated() const { return static_cast<bool>(figure_); }
    void show(Face face) const;
    bool shows(Face face) const;
    Node& smear() const;
    bool isSmeared() const;
    // A twin's answer to the other one being fed.
    void throwTantrum(float seconds) const;

    // --- The meals

    void addJinDuTiao();
    void setFoodList(std::vector<FOOD_TYPE> foods);
    // The latest wish; it stays after the last meal.
    FOOD_TYPE wish() const;
    bool isHungryFor(FOOD_TYPE food) const;
    // Moves on to the next wish, if one is due, and shows it in the bubble.
    bool showNewWish();
    void hideWish() const;
    // The food is gone, and much of it is on the face.
    void finishMeal();
    // Counts the meal once the face has been wiped clean after it. False if there is none to count.
    bool creditMeal();
    int foodIndex() const { return foodIndex_; }
    bool isFull() const { return !foodList_.empty() && foodIndex_ == static_cast<int>(foodList_.size()); }

private:
    int side_;
    Weak<Node> room_;
    Weak<Node> figure_;
    Weak<ProgressBar> jinDuTiao_;  // progress bar
    std::vector<FOOD_TYPE> foodList_;
    int foodIndex_ = 0;          // the meals counted
    bool isNewXiangFa_ = false;  // a new wish is due
    bool hasEaten_ = false;      // a meal waits to be counted
};

}  // namespace babbelwin::feeding
