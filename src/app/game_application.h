#pragma once

#include <string>
#include <utility>

#include "engine/platform/application.h"

namespace babbelwin {

class GameApplication : public Application {
public:
    explicit GameApplication(std::string server) : server_(std::move(server)) {}

    GlAttributes glAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::string server_;
};

// Builds the one scene with its five layers.
class QuibMain {
public:
    static void onRun();
};

}  // namespace babbelwin
