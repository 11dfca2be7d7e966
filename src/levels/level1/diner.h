#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/progress_bar.h"
#include "framework/state/data.h"
#include "levels/level1/food.h"

namespace babbelwin::feeding {

enum class Face { Crying, Waiting, Eating, Happy, Tantrum };

// The parts of the room's layout that belong to one side of the table.
struct Seat {
    int side;               // a FEED_SIDE
    std::string_view name;  // of the tray in the room, and of the figure among the twins
    std::string_view bubble;
    std::string_view progress;
};

inline constexpr std::array kSeats{Seat{FEED_SIDE_LEFT, "left", "xiangfa_left", "jindutiao"},
                                   Seat{FEED_SIDE_RIGHT, "right", "xiangfa_right", "jindutiao2"}};

// A baby at the table: the only one, or one of the twins.
class Diner {
public:
    // `room` is the room's layout.
    Diner(const Seat& seat, Node& room) : seat_(seat), room_(room) {}

    int side() const { return seat_.side; }
    bool isLeft() const { return side() == FEED_SIDE_LEFT; }
    std::string_view sideName() const { return seat_.name; }
    Node& tray() const { return room_->part(seat_.name); }
    Node& bubble() const { return room_->part(seat_.bubble); }
    Node& progressGroup() const { return room_->part(seat_.progress); }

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

    void showBar();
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
    Seat seat_;
    Weak<Node> room_;
    Weak<Node> figure_;
    Weak<ProgressBar> jinDuTiao_;
    std::vector<FOOD_TYPE> foodList_;
    int foodIndex_ = 0;          // the meals counted
    bool isNewXiangFa_ = false;  // a new wish is due
    bool hasEaten_ = false;      // a meal waits to be counted
};

}  // namespace babbelwin::feeding
