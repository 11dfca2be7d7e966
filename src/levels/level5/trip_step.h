#pragma once

#include <functional>
#include <string_view>

#include "levels/common/save_face_view.h"

namespace babbelwin::trip {

// The children of the level's background.
inline constexpr std::string_view kIndoors = "wupin";
inline constexpr std::string_view kOutdoors = "kaiche";
inline constexpr std::string_view kStudio = "zhaoxiang";  // taking photos

// What the four steps of the car trip have in common.
class StepView : public SaveFaceView {
public:
    Node& car() const { return part("che"); }  // che: car

protected:
    void addBackground(std::string_view shown);
    // The usual play layout, with its timeline looping.
    void addLiveLayout(std::string_view file);
    // Shows one of the group's two children "xiaohai1" and "xiaohai2" (xiaohai: child), or both.
    static void showBabies(const Node& group);
    // Draws the chosen wheels, body and sticker.
    void drawCar();
    // The child's own car comes in from the left, with the babies on board.
    void bringCarIn(std::function<void()> onArrival = {});

    // Where the car stops when it comes in.
    Vec2 chePos() const { return chePos_; }

private:
    Vec2 chePos_;
};

}  // namespace babbelwin::trip
