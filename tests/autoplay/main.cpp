/*
 * Plays a route chosen on the command line, once or several times in a row, with a new Game and
 * Player for each run. A run that fails with a standard exception is reported and the next one
 * still starts. The exit status is a success only if no run failed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "autoplay/route.h"

namespace babbelwin {
namespace {

struct Request {
    std::string route;
    std::pair<int, int> size{1024, 768};
    int runs = 1;
    std::string server;  // empty for the route's own
    PlayOptions play;
};

void describeOptions(CLI::App& app, Request& request) {
    constexpr int kLargestSide = 8192;
    // Only known routes pass this check, so the lookup in playOnce finds its entry.
    app.add_option("ROUTE", request.route, "What to play")->required()->check(CLI::IsMember(routes()));
    app.add_flag("--twins", request.play.twins, "Play with twins");
    app.add_option("--size", request.size, "The window, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide));
    app.add_option("--seed", request.play.seed, "The seed of the game and of the player");
    app.add_option("--runs", request.runs, "Play this many times, with one seed after another");
    app.add_flag("--mischief", request.play.mischief, "Put a toddler's input between the moves");
    app.add_option("--shots", request.play.shots, "Save screenshots in this folder");
    app.add_option("--server", request.server, "Play against this server, over real HTTP");
}

bool playOnce(const Request& request) {
    const Route& route = routes().at(request.route);
    BenchOptions bench{
        .size = {static_cast<float>(request.size.first), static_cast<float>(request.size.second)},
        .draws = !request.play.shots.empty(),
        .seed = request.play.seed};
    // Said first, so that a crash leaves its seed behind.
    std::cout << request.route << ", seed " << request.play.seed << ": " << std::flush;
    try {
        // The server and the route's setUp get the bench options before Game is built from them;
        // later changes would come too late for the launch.
        if (!request.server.empty()) useServer(bench, request.server);
        if (route.setUp) route.setUp(bench);
        Game game(bench, Game::Parent::New);
        // Declared after the game it plays, the player is destroyed before it, also when the route
        // throws.
        Player player(game, request.play);
        route.play(player);
        std::cout << "done in " << static_cast<int>(player.seconds()) << " game seconds\n";
        return true;
    } catch (const std::exception& error) {
        std::cout << "FAILED: " << error.what() << '\n';
        return false;
    }
}

int run(int argc, char** argv) {
    CLI::App app("Plays Babbelwin by touches, without a window.");
    Request request;
    describeOptions(app, request);
    CLI11_PARSE(app, argc, argv);
    bool allDone = true;
    // With seed 7 and three runs this plays seeds 7, 8 and 9. playOnce stands before the &&, so an
    // earlier failure does not keep the later runs from being played.
    for (int i = 0; i < request.runs; ++i, ++request.play.seed) allDone = playOnce(request) && allDone;
    return allDone ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace babbelwin

// Catches what is thrown outside the try block in playOnce, such as while the options are being
// described.
int main(int argc, char** argv) try {
    return babbelwin::run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return EXIT_FAILURE;
}
