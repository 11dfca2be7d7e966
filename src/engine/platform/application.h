#pragma once

#include "engine/platform/display.h"

namespace babbelwin {

// The game, as the engine and the host see it.
class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes glAttributes() const = 0;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace babbelwin
