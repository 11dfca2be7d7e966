#pragma once

#include <gmock/gmock.h>

#include "autoplay/routes/level5_moves.h"
#include "engine/render/texture.h"
#include "levels/level5/level5_view.h"

namespace babbelwin::trip {

// A trip that begins at the step `View`.
template <class View>
class TripTest : public testing::Test {
protected:
    explicit TripTest(Size size = kDesignSize) : game({.size = size}) { enter(/*twins=*/false); }

    void enter(bool twins) {
        game.enter(SCENE_LEVEL5, twins);
        while (currentStep<View>() == nullptr) currentView()->template as<Level5View>().onDecodeNext();
        player.wait(kEntranceSeconds);
    }

    static View& view() { return *currentStep<View>(); }

    static constexpr double kEntranceSeconds = 2;

    Game game;
    Player player{game};
};

// The file of the one picture in a slot of the car.
inline std::string pictureIn(std::string_view slot) {
    const std::vector<Node*> pictures = currentStep<StepView>()->car().part(slot).children();
    return pictures.size() == 1 ? pictures.front()->as<Sprite>().texture()->file() : "";
}

}  // namespace babbelwin::trip
