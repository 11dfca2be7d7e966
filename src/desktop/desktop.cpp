/*
 * Plays one game from the command line to the exit status. play builds the engine around a window,
 * starts the application through the hook, launches it and stays in the frame loop until that
 * returns. A failure in any of these steps leaves by exception and is caught in playOnDesktop.
 */
#include "desktop/desktop.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "desktop/desktop_host.h"
#include "desktop/frame_loop.h"
#include "desktop/window_display.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/net/curl_http_client.h"
#include "engine/platform/heap.h"
#include "engine/store/store.h"

namespace babbelwin {
namespace {

constexpr const char* kStoreFile = "store.json";

void play(const Settings& settings, const StartHook& start) {
    keepFreedMemory();
    // The window and the host are kept here under their own types, as the frame loop takes them
    // too.
    const auto window = std::make_shared<WindowDisplay>(settings.size, settings.fullscreen);
    const auto art = std::make_shared<Assets>(settings.assetsFolder);
    const auto desktopHost = std::make_shared<DesktopHost>(settings.picturesFolder);
    Engine engine({.display = window,
                   .assets = art,
                   .audio = openAudio(art),
                   .store = std::make_shared<Store>(settings.dataFolder / kStoreFile),
                   .http = std::make_shared<CurlHttpClient>(),
                   .host = desktopHost,
                   .seed = std::random_device()()});
    Application& application = start(settings);
    // The window is asked about only after the launch, since an application may open it there.
    if (!engine.launch(application) || !window->isOpen()) throw Error("the game did not launch");
    FrameLoop(engine, application, *window, *desktopHost).run();
}

}  // namespace

int playOnDesktop(int argc, const char* const* argv, const StartHook& start) {
    try {
        // No settings and no exception means nothing to play, which counts as success.
        if (const auto settings = readSettings(argc, argv)) play(*settings, start);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "babbelwin: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace babbelwin
