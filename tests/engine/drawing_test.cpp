/*
 * Draws small flat-coloured squares and reads single pixels back from a screenshot. Most tests
 * build a scene of sprites through `place`, or hand `paint` a function that calls the canvas in
 * the middle of a frame, and then compare `at` with a colour through `Looks`. Positions count from
 * the bottom left, and a sprite's position is its middle, so the expected edges follow from simple
 * sums. The last tests drive an OffscreenDisplay directly, where a thread must release the display
 * before another one may draw.
 */
#include <gmock/gmock.h>

#include <array>
#include <future>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/canvas.h"
#include "engine/render/render_texture.h"
#include "support/bench.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Pixel = std::array<int, 4>;

constexpr Size kWindow{100, 80};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kSnow{255, 255, 255, 255};
constexpr Pixel kClear{0, 255, 0, 0};  // its green must never show

// The pixel at a point of the game's space.
Pixel at(const Image& image, int x, int y) {
    // Rows are stored from the top, while the game's y grows upwards: in a window 80 high, y = 5
    // is row 74. The bounds check catches only an index outside the whole image; an x that is too
    // large reads from a neighbouring row.
    const auto* pixel = &image.rgba.at(Image::kChannels * ((image.height - 1 - y) * image.width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Blending rounds, so each channel may be off by two: half of 255 passes as 127 or as 128.
MATCHER_P(Looks, wanted, testing::PrintToString(wanted)) {
    return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 2; });
}

// `corner` fills the top-left quarter.
Image square(int side, Pixel rest, std::optional<Pixel> corner = {}) {
    Image image{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        // The first rows are the top ones. With a side of 1 the half is 0, so no pixel counts as
        // corner and `rest` fills the image.
        const Pixel pixel = i / side < side / 2 && i % side < side / 2 ? corner.value_or(rest) : rest;
        image.rgba.insert(image.rgba.end(), pixel.begin(), pixel.end());
    }
    return image;
}

// The parent owns the sprite, so the reference holds only while it stays in the tree. A child's
// position counts from its parent's bottom-left corner, and a negative z puts it behind the
// parent.
Sprite& place(Node& parent, Image image, Vec2 position, int z = 0) {
    Sprite& sprite = parent.add(create<Sprite>(Texture::fromImage(std::move(image))), z);
    sprite.setPosition(position);
    return sprite;
}

// Lets a test call the canvas while a frame is being drawn. The node stays in the scene, so
// whatever its function captures by reference must outlive any later frame too.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Canvas&)> paint) : paint_(std::move(paint)) {}

private:
    void draw(Canvas& canvas, const DrawState& /*state*/) override { paint_(canvas); }
    std::function<void(Canvas&)> paint_;
};

// The texture is gone before the frame ends.
void flood(Canvas& canvas, Pixel color) {
    // One pixel is stretched over the window, so the clip in force alone bounds what is coloured.
    canvas.drawPicture(*Texture::fromImage(square(1, color)), {}, {{}, kWindow});
}

class Drawing : public testing::Test {
protected:
    Image paint(std::function<void(Canvas&)> painting) {
        scene.add(create<Painter>(std::move(painting)));
        return bench.screenshot();
    }

    // The order matters: the bench takes the folder's path, and the running scene exists only once
    // there is a bench.
    TemporaryFolder art;
    Bench bench{{.size = kWindow, .draws = true, .assets = art.path()}};
    Node& scene = runningScene();
};

TEST_F(Drawing, FollowsOrderOpacityAndTint) {
    Sprite& red = place(scene, square(20, kRed), {20, 20});
    // The red square covers 10 to 30 each way. This child is centred on its bottom-left corner and
    // covers 0 to 20, so (5, 5) shows blue, but (15, 15) shows the red in front of it.
    place(red, square(20, kBlue), {0, 0}, -1);
    place(red, square(20, kSnow), {20, 20}).setTint({255, 128, 0});
    Node& faded = scene.add(create<Node>());
    faded.setOpacity(128);
    // Opacities multiply down the tree: 128/255 of 128/255 is about a quarter, which makes white
    // over black 64.
    place(faded, square(20, kSnow), {70, 20}).setOpacity(128);
    place(scene, square(10, {0, 0, 255, 128}), {25, 10});

    const Image shot = bench.screenshot();
    EXPECT_THAT(at(shot, 5, 5), Looks(kBlue));
    EXPECT_THAT(at(shot, 15, 15), Looks(kRed));
    EXPECT_THAT(at(shot, 25, 25), Looks(Pixel{255, 128, 0, 255}));
    EXPECT_THAT(at(shot, 70, 20), Looks(Pixel{64, 64, 64, 255}));
    EXPECT_THAT(at(shot, 25, 12), Looks(Pixel{127, 0, 128, 255}));
}

TEST_F(Drawing, TurnsClockwiseMirrorsAndLeavesClearPixelsClear) {
    place(scene, square(20, kClear, kRed), {20, 60});
    place(scene, square(20, kClear, kRed), {50, 60}).setRotation(90);
    // Mirrored, the red quarter lies at the bottom left and spans x from 70.5 to 80.5. It covers
    // half of pixel 80, hence the 128 there; any green would mean that the clear pixels lend their
    // colour.
    place(scene, square(20, kClear, kRed), {80.5F, 60}).setScale(Vec2{1, -1});

    const Image shot = bench.screenshot();
    for (const auto& [x, y] : {std::pair{10, 69}, {19, 60}, {55, 65}, {75, 55}})
        EXPECT_THAT(at(shot, x, y), Looks(kRed));
    for (const auto& [x, y] : {std::pair{20, 65}, {15, 59}, {45, 65}, {75, 65}})
        EXPECT_THAT(at(shot, x, y), Looks(kBlack));
    EXPECT_THAT(at(shot, 80, 55), Looks(Pixel{128, 0, 0, 255}));
}

TEST_F(Drawing, LeavesOutOnlyWhatIsReallyHidden) {
    // Each red square lies within the box of a blue one, which does not hide its middle.
    const auto blueOverRed = [this](Vec2 red, Vec2 blue, Pixel corner = kBlue) -> Sprite& {
        place(scene, square(4, kRed), red);
        return place(scene, square(20, kBlue, corner), blue);
    };
    blueOverRed({15, 15}, {15, 15}).setOpacity(128);
    // The red square at 38 to 42 lies in the blue one's clear top-left quarter, which spans x from
    // 35 to 45 and y from 15 to 25.
    blueOverRed({40, 20}, {45, 15}, kClear);
    // Turned by 45 degrees, the blue square reaches 14.1 from its middle along the axes, so its
    // box holds the red one. Its slanted edge ends where the two distances add up to 14.1, and the
    // red middle is 11 + 11 away.
    blueOverRed({91, 26}, {80, 15}).setRotation(45);
    place(scene, square(4, kRed), {25, 55});
    const Ref<Texture> blue = Texture::fromImage(square(1, kBlue));

    const Image shot = paint([&](Canvas& canvas) {
        canvas.clipped({{0, 40}, {20, 40}}, [&] { canvas.drawPicture(*blue, {}, {{}, kWindow}); });
    });
    EXPECT_THAT(at(shot, 15, 15), Looks(Pixel{127, 0, 128, 255}));
    EXPECT_THAT(at(shot, 10, 55), Looks(kBlue));
    for (const auto& [x, y] : {std::pair{40, 20}, {91, 26}, {25, 55}})
        EXPECT_THAT(at(shot, x, y), Looks(kRed));
}

TEST_F(Drawing, AVeilScaledByTenThousandCoversEveryPixel) {
    // The corners end up about 5,120,000 units away, where neighbouring floats are half a unit
    // apart, so rounding in the corners could easily shift or tear what is drawn in the window.
    Sprite& veil = place(scene, square(1024, {255, 255, 255, 128}), {33, 7});
    veil.setScale(10000);
    const Image shot = bench.screenshot();
    for (int i = 0; i < shot.width * shot.height; ++i) {
        ASSERT_THAT(at(shot, i % shot.width, i / shot.width), Looks(Pixel{128, 128, 128, 255}));
    }
}

TEST_F(Drawing, ClipsNestAndEnd) {
    const Image shot = paint([](Canvas& canvas) {
        canvas.clipped({{10, 10}, {40, 20}}, [&] {
            flood(canvas, kRed);
            // Clips intersect: x from 10 to 50 and from 30 to 100 leaves 30 to 50, while y stays
            // 10 to 30. The next clip has nothing in common with the outer one, so its flood must
            // not show at all.
            canvas.clipped({{30, 0}, {70, 80}}, [&] { flood(canvas, kBlue); });
            canvas.clipped({{60, 60}, {10, 10}}, [&] { flood(canvas, kSnow); });
        });
        canvas.drawPicture(*Texture::fromImage(square(1, kSnow)), {}, {{90, 70}, {10, 10}});
    });
    EXPECT_THAT(at(shot, 10, 10), Looks(kRed));
    EXPECT_THAT(at(shot, 49, 29), Looks(kBlue));
    EXPECT_THAT(at(shot, 95, 75), Looks(kSnow));
    for (const auto& [x, y] : {std::pair{9, 10}, {10, 9}, {50, 29}, {49, 30}, {65, 65}})
        EXPECT_THAT(at(shot, x, y), Looks(kBlack));
}

TEST_F(Drawing, AdditiveTrianglesAddLight) {
    const Image shot = paint([](Canvas& canvas) {
        flood(canvas, kRed);
        // The long side runs where x + y = 90, so (5, 5) gets blue added to its red and (95, 75)
        // keeps plain red.
        const std::array corners{Vertex{{0, 0}, {}}, Vertex{{90, 0}, {}}, Vertex{{0, 90}, {}}};
        canvas.drawTriangles(*Texture::fromImage(square(1, kBlue)), corners, std::array{0, 1, 2},
                             Blend::Additive);
    });
    EXPECT_THAT(at(shot, 5, 5), Looks(Pixel{255, 0, 255, 255}));
    EXPECT_THAT(at(shot, 95, 75), Looks(kRed));
}

TEST_F(Drawing, GatheringByPictureKeepsWhatLiesOnTop) {
    const auto red = Texture::fromImage(square(20, kRed));
    const auto blue = Texture::fromImage(square(20, kBlue));
    // The third is clear of the second, so it may be drawn with the first; the last two may not move.
    for (const auto& [picture, position] : {std::pair{red, Vec2{20, 20}},
                                            {blue, {60, 20}},
                                            {red, {20, 50}},
                                            {red, {70, 20}},
                                            {blue, {80, 20}}}) {
        scene.add(create<Sprite>(picture)).setPosition(position);
    }
    // Along y = 20 the second square spans x from 50 to 70, the fourth 60 to 80 and the last 70 to
    // 90. Each overlap must show the later one: red at 65, blue at 75.
    const Image shot = bench.screenshot();
    EXPECT_THAT(at(shot, 20, 50), Looks(kRed));
    EXPECT_THAT(at(shot, 55, 20), Looks(kBlue));
    EXPECT_THAT(at(shot, 65, 20), Looks(kRed));
    EXPECT_THAT(at(shot, 75, 20), Looks(kBlue));
}

TEST_F(Drawing, PicturesThatShareAPageShowNeitherTheirNeighboursNorWhatCameAfter) {
    // Four times larger, each edge shows whatever the filtering reaches beyond it.
    place(scene, square(8, kRed), {30, 40}).setScale(4);
    // The red square spans x from 14 to 46 and the blue one 54 to 86. A texel is 4 units wide, so
    // the points below, within 2 units of an edge, are where linear filtering mixes in the texel
    // beyond.
    place(scene, square(8, kBlue), {70, 40}).setScale(4);
    const Image shot = paint([](Canvas& canvas) {
        // The first is gone, and its place free for the second, before the frame is drawn.
        canvas.drawPicture(*Texture::fromImage(square(4, kSnow)), {}, {{0, 0}, {10, 10}});
        canvas.drawPicture(*Texture::fromImage(square(4, kRed)), {}, {{90, 0}, {10, 10}});
    });
    for (const auto& [x, y] : {std::pair{15, 40}, {45, 40}, {30, 25}, {30, 55}, {95, 5}})
        EXPECT_THAT(at(shot, x, y), Looks(kRed)) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{55, 40}, {85, 40}, {70, 25}, {70, 55}})
        EXPECT_THAT(at(shot, x, y), Looks(kBlue)) << x << ", " << y;
    EXPECT_THAT(at(shot, 5, 5), Looks(kSnow));
}

TEST_F(Drawing, TargetsNestAndGiveTheClipBack) {
    const Image shot = paint([](Canvas& canvas) {
        canvas.clipped({{0, 0}, {50, 20}}, [&] {
            const auto outer = Texture::fromImage(canvas.capture([&] {
                // The inner picture is blue all over; drawn 10 high into the outer one, it leaves
                // the rest of that clear, so red shows through at (25, 15). Black at (75, 5) shows
                // that the clip holds again after both captures.
                const auto inner = Texture::fromImage(canvas.capture([&] { flood(canvas, kBlue); }));
                canvas.drawPicture(*inner, {}, {{0, 0}, {100, 10}});
            }));
            flood(canvas, kRed);
            canvas.drawPicture(*outer, {}, {{}, kWindow});
        });
    });
    EXPECT_THAT(at(shot, 25, 5), Looks(kBlue));
    EXPECT_THAT(at(shot, 25, 15), Looks(kRed));
    EXPECT_THAT(at(shot, 75, 5), Looks(kBlack));
}

TEST_F(Drawing, APhotoHoldsOnlyItsNodesUprightWithStraightAlpha) {
    Sprite& old = place(scene, square(20, kBlue), {70, 20});
    Sprite& subject = place(scene, square(20, {255, 255, 255, 128}, kRed), {20, 60});
    RenderTexture& photo = scene.add(create<RenderTexture>());
    EXPECT_FALSE(photo.printSaveToFile(art.path() / "photo.png"));
    photo.capture({&old});
    // A new capture replaces the last one: where the old blue square stood, the saved alpha is 0.
    photo.capture({&subject, &photo});
    EXPECT_EQ(photo.size(), kWindow);

    ASSERT_TRUE(photo.printSaveToFile(art.path() / "photo.png"));
    const Image saved = Image::decode(art.read("photo.png")).value();
    EXPECT_THAT(at(saved, 15, 65), Looks(kRed));
    // Straight alpha keeps the white at 255; premultiplied, it would have been saved as 128.
    EXPECT_THAT(at(saved, 25, 55), Looks(Pixel{255, 255, 255, 128}));
    EXPECT_EQ(at(saved, 70, 20)[3], 0);

    subject.remove();
    // With its subject gone from the scene, the red at (15, 65) can come only from the photo,
    // centred so that it covers the window.
    photo.setPosition(kWindow.middle());
    EXPECT_THAT(at(bench.screenshot(), 15, 65), Looks(kRed));
}

TEST_F(Drawing, ArtHasTwoPixelsAUnitAndDamageNamesItsFile) {
    ASSERT_TRUE(square(40, kBlue, kRed).save(art.path() / "good.png"));
    scene.add(create<Sprite>("good.png")).setPosition({10, 10});
    const Image shot = bench.screenshot();
    EXPECT_THAT(at(shot, 9, 10), Looks(kRed));
    EXPECT_THAT(at(shot, 19, 0), Looks(kBlue));
    EXPECT_THAT(at(shot, 20, 0), Looks(kBlack));

    // The signature and header of a PNG take 33 bytes, so this cut leaves the dimensions readable
    // and spoils the data after them.
    art.write("cut.png", art.read("good.png").substr(0, 60));
    art.write("text.png", "not a picture");
    for (const char* file : {"cut.png", "text.png", "missing.png"}) {
        EXPECT_THAT([&] { create<Sprite>(file); }, ThrowsMessage<Error>(HasSubstr(file)));
    }
}

TEST(Assets, SearchInOrderShareTexturesAndPurgeTheUnused) {
    const TemporaryFolder art;
    art.write("first/a.txt", "first");
    art.write("second/a.txt", "second");
    ASSERT_TRUE(square(6, kRed).save(art.path() / "second/b.jpg"));
    const Bench bench({.assets = art.path()});
    EXPECT_FALSE(assets().exists("a.txt"));
    assets().addSearchPath("first");
    assets().addSearchPath("second");
    EXPECT_EQ(assets().read("a.txt"), "first");

    const std::size_t before = Texture::liveCount();
    Ref<Texture> held = assets().texture("b.jpg");
    EXPECT_EQ(held->size(), (Size{3, 3}));
    assets().purge();
    // The reference returned here ends with the statement. Once `held` is cleared as well, the
    // next purge must bring the count back to `before`.
    EXPECT_EQ(assets().texture("b.jpg"), held);
    held = nullptr;
    assets().purge();
    EXPECT_EQ(Texture::liveCount(), before);
}

// A frame filled with red, and then one blue corner.
Image redFrameOn(OffscreenDisplay& display) {
    const Size size = display.size();
    display.beginFrame();
    display.canvas().drawPicture(*Texture::fromImage(square(1, kRed)), {}, {{}, size});
    display.canvas().drawPicture(*Texture::fromImage(square(1, kBlue)), {}, {{}, {10, 10}});
    display.endFrame();
    return display.screenshot();
}

TEST(OffscreenDisplays, AResizedOneDrawsAtItsNewSize) {
    OffscreenDisplay display(kWindow, /*draws=*/true);
    // One size is taller than the window, one wider, and the last returns to the start; a drawing
    // area left at an earlier size would miss one of the far corners.
    for (const Size size : {Size{60, 120}, Size{300, 40}, kWindow}) {
        display.resize(size);
        const Image frame = redFrameOn(display);
        ASSERT_EQ(frame.width, static_cast<int>(size.width));
        ASSERT_EQ(frame.height, static_cast<int>(size.height));
        EXPECT_THAT(at(frame, 5, 5), Looks(kBlue));
        const int right = frame.width - 1;
        const int top = frame.height - 1;
        for (const auto& [x, y] : {std::pair{right, 0}, {0, top}, {right, top}})
            EXPECT_THAT(at(frame, x, y), Looks(kRed));
    }
}

// As a host that makes its drawing thread anew: the thread before may wait, or have ended.
TEST(OffscreenDisplays, EachThreadInTurnDrawsOnceTheOneBeforeHasLetGo) {
    OffscreenDisplay display(kWindow, /*draws=*/true);
    const Image first = redFrameOn(display);
    const auto drawHere = [&] {
        Image frame;
        // An exception that left the function of a std::thread would end the whole process, so it
        // is turned into a failure here.
        EXPECT_NO_THROW(frame = redFrameOn(display));
        EXPECT_EQ(frame.rgba, first.rgba);
        display.releaseThread();
    };
    display.releaseThread();
    std::promise<void> drawn;
    std::promise<void> again;
    std::thread waiting([&] {
        drawHere();
        // Set only after drawHere has released the display, so the next thread finds it free while
        // this one still lives.
        drawn.set_value();
        again.get_future().wait();
        drawHere();
    });
    drawn.get_future().wait();
    std::thread(drawHere).join();
    again.set_value();
    waiting.join();
    drawHere();
}

TEST(OffscreenDisplays, AFrameThatCouldNotBeDrawnOnThisThreadIsAnError) {
    OffscreenDisplay display(kWindow, /*draws=*/true);
    // This thread has drawn and not let go, which is what makes the other thread's screenshot
    // fail.
    redFrameOn(display);
    std::thread([&] {
        EXPECT_THAT([&] { display.screenshot(); },
                    ThrowsMessage<Error>(HasSubstr("cannot draw on this thread")));
        display.releaseThread();  // as at the end of every call of a host
    }).join();
    display.releaseThread();
}

}  // namespace
}  // namespace babbelwin
