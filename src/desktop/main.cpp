/*
 * Plays against the server from the settings, or else against a sample server that is made on
 * demand and outlives playOnDesktop, being declared before it.
 */
#include <optional>

#include "app/start.h"
#include "desktop/desktop.h"
#include "desktop/sample_server.h"

int main(int argc, char** argv) {
    using namespace babbelwin;
    std::optional<SampleServer> sample;
    return playOnDesktop(argc, argv, [&sample](const Settings& settings) -> Application& {
        return startGame(settings.server.empty() ? sample.emplace(settings.assetsFolder).url()
                                                 : settings.server);
    });
}
