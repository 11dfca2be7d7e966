/*
 * Writes layout files as JSON text into a temporary folder, loads them as nodes of the running
 * scene, and checks the tree, the timeline and the errors that come of it. Small helpers put the
 * text together from the inside out: tracks go into a sprite, and the sprite goes into a layout of
 * fixed size. Timeline tests start the layout, let the bench's time pass and compare the sprite
 * with values worked out by hand. The last test loads and plays the real built layouts instead.
 */
#include "engine/assets/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/progress_bar.h"
#include "support/bench.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string layoutOf(const std::string& children) {
    return R"({"size": [1024, 768], "children": [)" + children + "]}";
}

// `keys` is raw JSON, a list of pairs of a time in seconds and a value, so the caller picks the
// shape that suits the property.
std::string track(const std::string& property, const std::string& keys, const std::string& ease = "linear",
                  float phase = 0) {
    return R"({"property": ")" + property + R"(", "ease": ")" + ease + R"(", "phase": )" +
           std::to_string(phase) + R"(, "keys": )" + keys + "}";
}

// The toy starts away from the defaults, with a mirrored scale and a turn of 10, so a track that
// replaced these values instead of building on them would show.
std::string toyWith(const std::string& tracks) {
    return layoutOf(R"({"type": "sprite", "name": "toy", "picture": "small.png", "position": [100, 50],
                        "scale": [-2, 2], "rotation": 10, "tracks": [)" +
                    tracks + "]}");
}

class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Image::blank(20, 20).save(folder_.path() / "small.png"));
        ASSERT_TRUE(Image::blank(80, 40).save(folder_.path() / "large.png"));
    }

    Layout& load(const std::string& text) {
        folder_.write("room.csb", text);
        return runningScene().add(create<Layout>("room.csb"));
    }

    void wait(double seconds) { bench_.wait(seconds); }

private:
    // The bench takes its assets from this folder, so the folder must be declared before it. It
    // then also outlives the bench, as members are destroyed in reverse.
    TemporaryFolder folder_;
    Bench bench_{{.assets = folder_.path()}};
};

// The 80 by 40 picture counts as 40 by 20 here, so scales of 2 and 3 give a box of 80 by 60. The
// anchor puts half the width left of x 100, hence the origin at 60. The bar is listed second but
// has z -1, so it is the first child. Tag 0 is a tag like others and can be found.
TEST_F(LayoutTest, BuildsTheTreeThatTheFileDescribes) {
    Layout& layout = load(layoutOf(R"(
        {"type": "sprite", "name": "table", "picture": "large.png", "position": [100, 50], "anchor": [0.5, 0],
         "scale": [2, 3], "opacity": 128, "tint": "#FF8000", "children": [
            {"type": "node", "name": "place", "tag": 0, "size": [8, 6], "visible": false},
            {"type": "bar", "name": "bar", "picture": "small.png", "percent": 40, "z": -1}]})"));

    const Sprite& table = layout.part<Sprite>("table");
    EXPECT_EQ(layout.size(), (Size{1024, 768}));
    EXPECT_EQ(table.box().origin, (Vec2{60, 50}));
    EXPECT_EQ(table.box().size, (Size{80, 60}));
    EXPECT_EQ(table.opacity(), 128);
    EXPECT_EQ(table.tint(), (Color{255, 128, 0}));
    EXPECT_EQ(table.findByTag(0), layout.find("table/place"));
    EXPECT_FALSE(table.part("place").isVisible());
    EXPECT_EQ(table.children().front()->as<ProgressBar>().percent(), 40);
    EXPECT_THAT([&] { layout.part("table/cup"); }, ThrowsMessage<Error>(HasSubstr("room.csb")));
}

// At 5.25 s the 2 s move is 1.25 s into its third round: 100 + 25 = 125. The 1 s turn is at a
// quarter, which smooth easing makes 0.15625 of 32, so 10 + 5 = 15. The 4 s scale starts at its
// phase of 3 s, where the step holds 3 (-2 * 3 = -6), and has come to 8.25 s, 0.25 s into a round,
// where it holds 1. The timeline's length is that of its longest track.
TEST_F(LayoutTest, TracksAreRelativeToTheNodeAndLoopOnTheirOwnLengths) {
    Layout& layout = load(toyWith(track("move", "[[0, [0, 0]], [2, [40, 0]]]") + "," +
                                  track("rotation", "[[0, 0], [1, 32]]", "smooth") + "," +
                                  track("scale", "[[0, [1, 1]], [1, [3, 3]], [4, [1, 1]]]", "step", 3)));
    const Node& toy = layout.part("toy");
    wait(1);
    EXPECT_EQ(toy.x(), 100) << "it stands still until it is played";

    layout.playTimeline(true);
    EXPECT_EQ(toy.scaleX(), -6);
    wait(5.25);
    EXPECT_NEAR(toy.x(), 125, 0.01);
    EXPECT_NEAR(toy.rotation(), 15, 0.01);
    EXPECT_EQ(toy.scaleX(), -2);
    EXPECT_EQ(layout.timelineSeconds(), 4);
}

TEST_F(LayoutTest, PlayedOnceItEndsOnItsLastKeys) {
    Layout& layout = load(toyWith(track("opacity", "[[0, 255], [0.3, 7]]") + "," +
                                  track("visible", "[[0, true], [0.3, false]]") + "," +
                                  track("picture", R"([[0, {"picture": "small.png", "anchor": [0, 0]}],
                                                       [0.3, {"picture": "large.png", "anchor": [1, 0]}]])")));
    layout.playTimeline(false);
    wait(1);

    const Sprite& toy = layout.part<Sprite>("toy");
    EXPECT_EQ(toy.opacity(), 7);
    EXPECT_FALSE(toy.isVisible());
    EXPECT_EQ(toy.texture()->file(), "large.png");
    EXPECT_EQ(toy.anchor(), (Vec2{1, 0}));
    // A timeline played once must also end its action, not just stand still on the last keys.
    EXPECT_FALSE(layout.hasActions());
}

TEST_F(LayoutTest, TheTimelineLetsGoOfARemovedNode) {
    Layout& layout = load(toyWith(track("rotation", "[[0, 0], [2, 90]]")));
    layout.playTimeline(true);
    // Holding a reference keeps the node alive after `remove`, so that its rotation can still be
    // read. Were the timeline still turning it, it would be at 10 + 45 = 55 after one second.
    const Ref<Node> toy = layout.part("toy").shared_from_this();
    toy->remove();
    wait(1);
    EXPECT_EQ(toy->rotation(), 10);
}

TEST_F(LayoutTest, DamageIsAnErrorThatNamesTheFile) {
    std::string opening;
    std::string closing;
    // Each level nests inside the last, so a parser or builder that recurses without a limit could
    // run out of stack instead of throwing.
    for (int depth = 0; depth < 10000; ++depth) {
        opening += R"({"type": "node", "size": [0, 0], "children": [)";
        closing += "]}";
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {R"({"size": [1024, )", "Invalid value"},
        {"[]", "not an object"},
        {layoutOf(opening + closing), "too deeply"},
        {layoutOf(R"({"type": "teapot"})"), "type"},
        {layoutOf(R"({"type": "node", "size": [1]})"), "size"},
        {layoutOf(R"({"type": "node", "size": [1, 1], "rotation": 1e300})"), "rotation"},
        {layoutOf(R"({"type": "node", "size": [1, 1], "tint": "#12345z"})"), "tint"},
        {layoutOf(R"({"type": "sprite", "picture": "gone.png"})"), "gone.png"},
        {toyWith(track("rotation", "[]")), "keys"},
        {toyWith(track("rotation", "[[1, 0], [0, 0]]")), "order"},
        {toyWith(track("flavour", "[[0, 0]]")), "property"},
    };
    for (const auto& damage : cases) {
        // The message has to hold both the layout's name and the reason. For a missing picture
        // that means two file names, the layout's and the picture's.
        EXPECT_THAT([&] { load(damage.first); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("room.csb"), HasSubstr(damage.second))));
    }
}

TEST(BuiltLayouts, AllLoadAndPlay) {
    Bench bench;
    for (const char* path : {"common", "particle"}) assets().addSearchPath(path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtArt())) {
        if (entry.path().extension() != ".csb") continue;
        // The path relative to the art folder is the name by which the layout is loaded, and it is
        // printed when a layout throws.
        const std::string file = entry.path().lexically_relative(builtArt());
        EXPECT_NO_THROW(runningScene().add(create<Layout>(file)).playTimeline(true)) << file;
    }
    // All the layouts are in the scene and playing by now, so this second runs their timelines
    // together.
    EXPECT_NO_THROW(bench.wait(1));
}

}  // namespace
}  // namespace babbelwin
