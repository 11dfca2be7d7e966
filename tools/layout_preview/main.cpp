// Draws built layouts into a picture file; see art/README.md.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/scheduler.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout.h"
#include "engine/engine.h"
#include "engine/platform/offscreen_display.h"
#include "fitting.h"
#include "node_boxes.h"

namespace babbelwin {
namespace {

constexpr std::pair kDesignSize{1024, 768};
constexpr int kLargestSide = 8192;
constexpr double kLatestTime = 600;

struct Options {
    std::string out;
    std::vector<std::string> layouts;
    std::pair<int, int> size = kDesignSize;
    bool boxes = false;
    double time = 0;
    std::string assets = BABBELWIN_ASSETS;
};

// Binds the arguments to fields of options, which must outlive the parse; a field keeps its
// initial value when its argument is absent.
void declare(CLI::App& app, Options& options) {
    app.add_option("out", options.out, "The .png file to write")->required();
    app.add_option("layouts", options.layouts,
                   "NAME.csb[:fit|cover|stretch|bottom|width|left|right], back to front")
        ->required();
    // The delimiter splits one word into the pair, 800x600 into 800 and 600, and the range holds
    // for each number.
    app.add_option("--size", options.size, "The window, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide));
    app.add_flag("--boxes", options.boxes, "Mark the named nodes; hidden ones in blue");
    app.add_option("--time", options.time, "Seconds into the timelines")->check(CLI::Range(0.0, kLatestTime));
    app.add_option("--assets", options.assets, "The folder of the built art");
}

// Splits at the first colon: "a.csb:cover" gives the file "a.csb" and the way "cover". With no
// colon the whole argument is the file.
void addLayout(const std::string& argument) {
    const std::size_t colon = argument.find(':');
    Layout& layout = runningScene().add(create<Layout>(argument.substr(0, colon)));
    // The chosen way is a temporary string that lives until the call returns, long enough for the
    // view made of it.
    fitToWindow(layout, colon == std::string::npos ? "fit" : argument.substr(colon + 1));
    layout.playTimeline(true);
}

void preview(const Options& options) {
    const Size size{static_cast<float>(options.size.first), static_cast<float>(options.size.second)};
    // Kept here as well as in the backends, because those are moved into the engine and the
    // screenshot is still to be taken.
    const auto display = std::make_shared<OffscreenDisplay>(size, true);
    Backends backends;
    backends.display = display;
    backends.assets = std::make_shared<Assets>(options.assets);
    Engine engine(std::move(backends));
    for (const char* path : {"common", "sound", "particle"}) assets().addSearchPath(path);

    // Each layout starts its timeline as it is added, so time is stepped only afterwards, up to
    // the first step that reaches the time asked for.
    for (const std::string& argument : options.layouts) addLayout(argument);
    while (engine.scheduler().seconds() < options.time) engine.scheduler().step();
    // Boxes are measured once, so this follows the last step. The walk ends before the overlay
    // joins the scene, so it does not mark itself.
    if (options.boxes) engine.scene().add(makeNodeBoxes(engine.scene()));
    engine.draw();
    if (!display->screenshot().save(options.out)) throw Error("cannot write " + options.out);
}

}  // namespace
}  // namespace babbelwin

// The try block spans the whole function, so a standard exception from parsing or drawing ends as
// a message and exit code 1.
int main(int argc, char** argv) try {
    CLI::App app("Draws built layouts, one over the other, into a picture file.");
    babbelwin::Options options;
    babbelwin::declare(app, options);
    CLI11_PARSE(app, argc, argv);
    babbelwin::preview(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "layout-preview: " << error.what() << '\n';
    return 1;
}
