// Plays routes with drawing on, and prints what their frames cost. A measurement, not a test.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "autoplay/route.h"
#include "engine/render/canvas.h"

namespace babbelwin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMedian = 0.5;
constexpr double kNearlyAll = 0.99;
constexpr double kLateFrameMs = 33;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr std::array kSceneNames{"consent", "logo",    "title",   "choose",  "map",   "level 1", "level 2",
                                 "level 3", "level 4", "level 5", "level 6", "photo", "trophies"};

// In milliseconds.
struct Frames {
    std::vector<double> ours;  // update and draw submission
    std::vector<double> rasteriser;
    std::vector<double> whole;
    double worstInPlay = 0;  // not behind the curtain, and not while a view is being built
    int lateInPlay = 0;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Linux keeps the peak, and starts it afresh on request.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / kKilobytesPerMegabyte;
}

class Meter {
public:
    explicit Meter(Engine& engine) : engine_(engine) {}

    void playFrame() {
        Display& display = *engine_.backends().display;
        const Clock::time_point start = Clock::now();
        engine_.step();
        display.beginFrame();
        engine_.scene().visit(display.canvas(), {});
        display.canvas().submit();
        const double ours = millisecondsSince(start);
        display.endFrame();
        record(ours, millisecondsSince(start));
    }

    void print(const std::string& route) const {
        for (const auto& [scene, frames] : screens_) {
            std::printf("%-9s %-9s %6zu |", route.c_str(), kSceneNames.at(scene), frames.whole.size());
            for (const auto* series : {&frames.ours, &frames.rasteriser, &frames.whole}) {
                std::printf(" %6.2f %6.2f %6.1f |", percentile(*series, kMedian),
                            percentile(*series, kNearlyAll), percentile(*series, 1));
            }
            std::printf(" %6.1f %5d\n", frames.worstInPlay, frames.lateInPlay);
        }
        std::printf("%-9s peak memory %.0f MB\n", route.c_str(), peakMegabytes());
    }

private:
    void record(double ours, double whole) {
        Frames& frames = screens_[screens().getCurrentScene()];
        frames.ours.push_back(ours);
        frames.rasteriser.push_back(whole - ours);
        frames.whole.push_back(whole);
        if (hasBuiltSomething() || isCurtainDown()) return;
        frames.worstInPlay = std::max(frames.worstInPlay, whole);
        if (whole > kLateFrameMs) ++frames.lateInPlay;
    }

    // Whether the scene has a view or a layout that it lacked a frame ago.
    bool hasBuiltSomething() {
        std::set<std::weak_ptr<Node>, std::owner_less<>> now;
        for (Node* node : allNodes()) {
            if (dynamic_cast<Layout*>(node) != nullptr || dynamic_cast<QuibBaseView*>(node) != nullptr) {
                now.insert(node->weak_from_this());
            }
        }
        const bool built =
            !std::includes(built_.begin(), built_.end(), now.begin(), now.end(), now.key_comp());
        built_ = std::move(now);
        return built;
    }

    Engine& engine_;
    std::map<CURRENTSCENE, Frames> screens_;
    std::set<std::weak_ptr<Node>, std::owner_less<>> built_;
};

void measure(const std::string& name, Size size, bool twins) {
    const Route& route = routes().at(name);
    BenchOptions bench{.size = size, .draws = true};
    if (route.setUp) route.setUp(bench);
    resetPeakMemory();
    Game game(bench);
    Meter meter(game.engine());
    Player player(game, {.twins = twins, .step = [&meter] { meter.playFrame(); }});
    route.play(player);
    meter.print(name);
    std::fflush(stdout);
}

int run(int argc, char** argv) {
    std::vector<std::string> names;
    for (const auto& [name, route] : routes()) names.push_back(name);
    std::pair<unsigned, unsigned> size{1024, 768};
    bool twins = false;
    CLI::App app("Measures the frames of Babbelwin's routes.");
    app.add_option("ROUTE", names, "What to play (default: every route)")->check(CLI::IsMember(routes()));
    app.add_option("--size", size, "The window, as WxH")->delimiter('x');
    app.add_flag("--twins", twins, "Play with twins");
    CLI11_PARSE(app, argc, argv);

    std::puts(
        "milliseconds               | update + submission  | rasteriser           | whole frame          | "
        "in play\n"
        "route     screen    frames | median    99%  worst | median    99%  worst | median    99%  worst |  "
        "worst  > 33");
    for (const std::string& name : names) {
        measure(name, {static_cast<float>(size.first), static_cast<float>(size.second)}, twins);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace babbelwin

int main(int argc, char** argv) try {
    return babbelwin::run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "frame-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
