#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "framework/motions.h"

namespace babbelwin {

// The turning picture that stands for something which the server has yet to send.
inline Node& addSpinner(Node& parent, std::string_view name, float scale) {
    constexpr float kSecondsPerTurn = 8;
    Node& spinner = parent.add(create<Sprite>("yinsizhengcekuang/video_loading.png"));
    spinner.setName(name);
    spinner.setScale(scale);
    spinner.run(spin(kSecondsPerTurn));
    return spinner;
}

}  // namespace babbelwin
