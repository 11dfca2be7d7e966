#pragma once

#include <functional>

#include "desktop/settings.h"

namespace babbelwin {

class Application;

using StartHook = std::function<Application&(const Settings&)>;

// All that `main` does: plays an application in a window, and gives the exit status.
// Whatever stops the game is printed as one line.
int playOnDesktop(int argc, const char* const* argv, const StartHook& start);

}  // namespace babbelwin
