#pragma once

#include "engine/platform/application.h"

namespace babbelwin {

// What every host calls first. It creates the application object, in place of any earlier one.
Application& startGame();

}  // namespace babbelwin
