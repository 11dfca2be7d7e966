#pragma once

#include "engine/platform/application.h"

namespace babbelwin {

class GameApplication : public Application {
public:
    GlAttributes glAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

// Builds the one scene with its five layers.
class QuibMain {
public:
    static void onRun();
};

}  // namespace babbelwin
