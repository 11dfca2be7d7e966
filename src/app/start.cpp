/*
 * Holds the application in a function static: the reference returned is good until the next call,
 * which destroys that object.
 */
#include "app/start.h"

#include <memory>
#include <utility>

#include "app/game_application.h"
#include "engine/platform/log.h"

namespace babbelwin {

Application& startGame(std::string server) {
    static std::unique_ptr<GameApplication> application;
    logLine("starting Babbelwin", LogLevel::Debug, "main");
    application = std::make_unique<GameApplication>(std::move(server));
    return *application;
}

}  // namespace babbelwin
