#pragma once

#include <string>

#include "engine/platform/application.h"

namespace babbelwin {

// What every host calls first. It creates the application object, in place of any earlier one.
// `server` is where the catalogue and the privacy policy come from: a URL without a closing slash.
Application& startGame(std::string server);

}  // namespace babbelwin
