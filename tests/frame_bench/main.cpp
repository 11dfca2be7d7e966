// Plays routes with drawing on, and prints what their frames cost. A measurement, not a test.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

#include "autoplay/route.h"
#include "engine/platform/heap.h"
#include "engine/render/canvas.h"
#include "host/privacy/yin_si_view.h"

namespace babbelwin {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kMedian = 0.5;
constexpr double kNearlyAll = 0.99;
// The heading that run prints spells this number out as "> 33", so the two must change together.
constexpr double kLateFrameMs = 33;
// The scripted player would agree within a second, having read nothing.
constexpr double kReadingConsentSeconds = 5;
constexpr double kKilobytesPerMegabyte = 1024;
// Indexed by the scene's number, so the order must follow CURRENTSCENE. A scene beyond the last
// name makes at() throw, which ends the program with an error.
constexpr std::array kSceneNames{"consent", "logo",    "title",   "choose",  "map",   "level 1", "level 2",
                                 "level 3", "level 4", "level 5", "level 6", "photo", "trophies"};
// In the order in which Meter::print lists its series; a name moved here alone would head the
// wrong column.
constexpr std::array kSeriesNames{"update + submission", "the same, CPU time", "that, in play only",
                                  "rasteriser",          "whole frame",        "the same, all CPUs"};

struct Options {
    Size size;
    bool twins = false;
    double listOver = 0;  // milliseconds; 0 lists nothing
    std::string server;   // empty for the route's own
};

// In milliseconds. CPU time leaves out the waiting for a core, so it holds on a busy machine too.
struct Cost {
    double ours = 0;  // update and draw submission
    double oursOnCpu = 0;
    double whole = 0;
    double wholeOnCpus = 0;  // summed over the rasteriser's threads and ours
};

// A frame is in play unless it is behind the curtain or builds a view.
struct Frames {
    std::vector<double> ours;
    std::vector<double> oursOnCpu;
    // Shorter than the other series, since record leaves excused frames out of it.
    std::vector<double> oursOnCpuInPlay;
    std::vector<double> rasteriser;
    std::vector<double> whole;
    std::vector<double> wholeOnCpus;
    // Taken from whole frames, rasteriser included, as is the count of late ones.
    double worstInPlay = 0;
    int lateInPlay = 0;
};

// The clocks start from different moments, so only the difference between two readings of the same
// clock means anything.
double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return Milliseconds(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

// Takes a copy, because it sorts. The position is rounded down to an existing value: of 200
// values, 0.99 gives 0.99 * 199 = 197.01, so index 197, the third largest. A fraction of 1 gives
// the largest. The check for emptiness also keeps size() - 1 from wrapping around.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Linux keeps the peak, and starts it afresh on request.
void resetPeakMemory() {
    // The temporary stream is closed at the end of the statement, so the request has reached the
    // kernel when the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // Goes word by word until the label turns up and reads the number after it, in kilobytes:
    // 204800 becomes 200 MB. Without the label the result is 0.
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / kKilobytesPerMegabyte;
}

// Plays the frames in the player's place, times them, and sorts the costs by scene until print
// sums them up. It keeps a reference to the engine, so the game must outlive it.
class Meter {
public:
    Meter(Engine& engine, double listOver) : engine_(engine), listOver_(listOver) {}

    void playFrame() {
        Display& display = *engine_.backends().display;
        // The wall clock is started last and read first, so that reading the other clocks does not
        // count towards it.
        const double processStart = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        engine_.step();
        display.beginFrame();
        engine_.scene().visit(display.canvas(), {});
        display.canvas().submit();
        // Taken before endFrame, so that this part ends with the submission; what endFrame adds is
        // booked as the rasteriser's.
        Cost cost{.ours = millisecondsOn(CLOCK_MONOTONIC) - start,
                  .oursOnCpu = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - threadStart};
        display.endFrame();
        cost.whole = millisecondsOn(CLOCK_MONOTONIC) - start;
        // This clock adds up all threads of the process, so on several cores it can exceed the
        // wall time.
        cost.wholeOnCpus = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        record(cost);
    }

    void print(const std::string& route) const {
        for (const auto& [scene, frames] : screens_) {
            std::printf("%-9s %-9s %6zu |", route.c_str(), kSceneNames.at(scene), frames.whole.size());
            for (const auto* series : {&frames.ours, &frames.oursOnCpu, &frames.oursOnCpuInPlay,
                                       &frames.rasteriser, &frames.whole, &frames.wholeOnCpus}) {
                // Three figures for each series: median, 99th percentile and worst.
                std::printf(" %6.2f %6.2f %6.1f |", percentile(*series, kMedian),
                            percentile(*series, kNearlyAll), percentile(*series, 1));
            }
            std::printf(" %6.1f %5d\n", frames.worstInPlay, frames.lateInPlay);
        }
        std::printf("%-9s peak memory %.0f MB\n", route.c_str(), peakMegabytes());
    }

private:
    void record(const Cost& cost) {
        const auto [ours, oursOnCpu, whole, wholeOnCpus] = cost;
        // Asked after the step, so a frame that switches scenes counts for the scene it ends in.
        Frames& frames = screens_[screens().getCurrentScene()];
        frames.ours.push_back(ours);
        frames.oursOnCpu.push_back(oursOnCpu);
        frames.rasteriser.push_back(whole - ours);
        frames.whole.push_back(whole);
        frames.wholeOnCpus.push_back(wholeOnCpus);
        // hasBuiltView must come first, since it also remembers this frame's views. Behind the
        // curtain check it would be skipped, and views built meanwhile would look new later.
        const char* excuse = hasBuiltView() ? "a new view" : isCurtainDown() ? "the curtain" : nullptr;
        // Excused frames are listed too, with their excuse. The frame number counts from 1 within
        // the scene, as this frame has already been added.
        if (listOver_ > 0 && ours > listOver_) {
            std::printf("  %s, frame %zu: %.1f ms, %.1f on the CPU, %.1f in all (%s)\n",
                        kSceneNames.at(screens().getCurrentScene()), frames.whole.size(), ours, oursOnCpu,
                        whole, excuse != nullptr ? excuse : "in play");
        }
        if (excuse != nullptr) return;
        frames.oursOnCpuInPlay.push_back(oursOnCpu);
        frames.worstInPlay = std::max(frames.worstInPlay, whole);
        if (whole > kLateFrameMs) ++frames.lateInPlay;
    }

    // Whether the scene has a view that it lacked a frame ago.
    bool hasBuiltView() {
        // Weak pointers do not keep dead views alive. Ordered by owner, they still tell a new view
        // from a dead one, even at an address used before.
        std::set<std::weak_ptr<Node>, std::owner_less<>> now;
        for (Node* node : allNodes()) {
            if (dynamic_cast<QuibBaseView*>(node) != nullptr) {
                now.insert(node->weak_from_this());
            }
        }
        // Built means that something in now is missing from built_: going from A, B to B is no
        // building, going from A, B to B, C is. Both sets need the same ordering for this.
        const bool built =
            !std::includes(built_.begin(), built_.end(), now.begin(), now.end(), now.key_comp());
        built_ = std::move(now);
        return built;
    }

    Engine& engine_;
    double listOver_;
    std::map<CURRENTSCENE, Frames> screens_;
    std::set<std::weak_ptr<Node>, std::owner_less<>> built_;
};

void measure(const std::string& name, const Options& options) {
    const Route& route = routes().at(name);
    BenchOptions bench{.size = options.size, .draws = true};
    if (!options.server.empty()) useServer(bench, options.server);
    if (route.setUp) route.setUp(bench);
    // Before the game is made, so that the peak includes loading it but not the peak of the route
    // before.
    resetPeakMemory();
    Game game(bench, Game::Parent::New);
    Meter meter(game.engine(), options.listOver);
    // Both the lambda and the player refer to objects declared above, which are therefore
    // destroyed after them.
    Player player(game, {.twins = options.twins, .step = [&meter] { meter.playFrame(); }});
    if (findInScene<YinSiView>() != nullptr) player.wait(kReadingConsentSeconds);
    route.play(player);
    meter.print(name);
    // Shows a route's figures as soon as it is done, even through a pipe, and keeps them if a
    // later route crashes.
    std::fflush(stdout);
}

int run(int argc, char** argv) {
    std::vector<std::string> names;
    // Filled with every route beforehand; names given on the command line replace the list.
    for (const auto& [name, route] : routes()) names.push_back(name);
    std::pair<unsigned, unsigned> size{1024, 768};
    Options options;
    CLI::App app("Measures the frames of Babbelwin's routes.");
    // Only keys of routes() pass, so the lookup in measure finds its route.
    app.add_option("ROUTE", names, "What to play (default: every route)")->check(CLI::IsMember(routes()));
    app.add_option("--size", size, "The window, as WxH")->delimiter('x');
    app.add_flag("--twins", options.twins, "Play with twins");
    app.add_option("--list-over", options.listOver,
                   "List the frames whose update and submission take more milliseconds");
    app.add_option("--server", options.server, "Play against this server, over real HTTP");
    // Returns from run by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    options.size = {static_cast<float>(size.first), static_cast<float>(size.second)};

    // 26 is the width of a row's first three columns with their gaps, 9 + 1 + 9 + 1 + 6. The 20
    // below is that of three figures, 6 + 1 + 6 + 1 + 6.
    std::printf("%-26s |", "milliseconds");
    for (const char* series : kSeriesNames) std::printf(" %-20s |", series);
    std::printf(" in play\n%-9s %-9s %6s |", "route", "screen", "frames");
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) std::printf(" median    99%%  worst |");
    std::puts("  worst  > 33");
    keepFreedMemory();
    for (const std::string& name : names) measure(name, options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace babbelwin

// Catches what a route throws, so that the message is printed and the exit status reports failure.
int main(int argc, char** argv) try {
    return babbelwin::run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "frame-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
