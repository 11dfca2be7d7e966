#include "app/start.h"

#include <memory>

#include "app/game_application.h"
#include "engine/platform/log.h"

namespace babbelwin {

Application& startGame() {
    static std::unique_ptr<GameApplication> application;
    logLine("starting Babbelwin", LogLevel::Debug, "main");
    application = std::make_unique<GameApplication>();
    return *application;
}

}  // namespace babbelwin
