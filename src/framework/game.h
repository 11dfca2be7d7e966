#pragma once

// What nearly every view needs, and short ways to the singletons.
#include "engine/scene/sprite.h"
#include "framework/layers/button_layer.h"
#include "framework/layers/effect_layer.h"
#include "framework/layers/layers.h"
#include "framework/motions.h"
#include "framework/reader_manager.h"
#include "framework/screen_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/state/data.h"

namespace babbelwin {

inline QuibData& gameData() {
    return QuibData::getInstance();
}

inline QuibSoundManager& sound() {
    return QuibSoundManager::getInstance();
}

inline QuibEffectLayer& effects() {
    return QuibEffectLayer::getInstance();
}

inline QuibButtonLayer& buttons() {
    return QuibButtonLayer::getInstance();
}

inline QuibScreenManager& screens() {
    return QuibScreenManager::getInstance();
}

inline bool isTwins() {
    return gameData().getXuanZeType() == XUANZE_TWINS;
}

// The scale at which the whole design fits into the window.
inline float fitScale() {
    return QuibScreenManager::getScreenSmallScale();
}

// "card_", 3, ".png" -> "card_3.png"
inline std::string numbered(std::string_view prefix, int number, std::string_view suffix = "") {
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

}  // namespace babbelwin
