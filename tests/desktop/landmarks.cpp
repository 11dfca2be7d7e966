// Surveys the game for the tests that play it from outside and cannot read its scene. It writes a line for
// each landmark:
//
//     name x y [x y red green blue]...
//
// first the place to touch, then pixels by which it is known on the screen. The window is 1024 x 768, with
// the origin at the top left.
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iostream>

#include "autoplay/navigation.h"
#include "autoplay/routes/level5_moves.h"
#include "host/catalogue/add_more_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "screens/print_screen_view.h"

namespace babbelwin {
namespace {

constexpr int kCarLevel = 5;
constexpr double kSettleSeconds = 1;
constexpr double kSceneSeconds = 8;  // for a scene to come, with all its entrances

// Four glances, each after 0.2 seconds, watch the screen for 0.8 seconds in all.
constexpr int kGlances = 4;
constexpr double kGlanceSeconds = 0.2;
// A landmark has 16 x 16 = 256 candidate pixels, of which at least kFewestPixels must prove
// telling.
constexpr int kGridSide = 16;
constexpr int kFewestPixels = 10;
constexpr int kSameColor = 8;  // the most, and the least, by which a channel differs
constexpr int kOtherColor = 48;

struct Pixel {
    int x = 0;
    int y = 0;
};

// The game counts y from the bottom and the screen from the top: at a height of 768, the point
// (100, 700) is the pixel (100, 68).
Pixel pixelAt(Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(windowSize().height - point.y)};
}

// The pixels lie row after row from the top, and the fourth channel is left out. at() throws when
// the index is beyond the image.
std::array<int, 3> colorAt(const Image& image, Pixel pixel) {
    const std::size_t at = static_cast<std::size_t>(pixel.y * image.width + pixel.x) * Image::kChannels;
    return {image.rgba.at(at), image.rgba.at(at + 1), image.rgba.at(at + 2)};
}

// The channel that differs most decides: (10, 20, 30) and (12, 20, 90) are 60 apart.
int difference(const Image& one, const Image& other, Pixel pixel) {
    const auto [r1, g1, b1] = colorAt(one, pixel);
    const auto [r2, g2, b2] = colorAt(other, pixel);
    return std::max({std::abs(r1 - r2), std::abs(g1 - g2), std::abs(b1 - b2)});
}

// Cuts the box to the window first, so that a node that is partly outside gives no pixels beyond
// the image. The lines lie at 1/17 to 16/17 of the box, which keeps them off its edges.
std::vector<Pixel> gridOver(const Node& node) {
    const Rect box = node.windowBox().intersection({{}, windowSize()});
    const auto fraction = [](int line) { return static_cast<float>(line) / (kGridSide + 1); };
    std::vector<Pixel> grid;
    for (int row = 1; row <= kGridSide; ++row) {
        for (int column = 1; column <= kGridSide; ++column)
            grid.push_back(pixelAt(box.origin + box.size.at({fraction(column), fraction(row)})));
    }
    return grid;
}

class Survey {
public:
    explicit Survey(std::ostream& out) : out_(out) {}

    // The order matters: a stage starts on the screen where the one before it stopped, and several
    // compare with the picture it left in lastScreen_. The first map is kept aside from before the
    // car is built, for mapAgain().
    void run() {
        consent();
        title();
        choice();
        const Image firstMap = map();
        car();
        exitDialog();
        mapAgain(firstMap);
        photo();
        trophies();
    }

private:
    // Some moments of the screen, to tell what holds still.
    std::vector<Image> watch() {
        std::vector<Image> glances;
        for (int i = 0; i < kGlances; ++i) {
            player_.wait(kGlanceSeconds);
            glances.push_back(game_.screenshot());
        }
        return glances;
    }

    // Writes the whole line. The text in `pixels` brings its own leading space, and without it the
    // line is only a place to touch.
    void place(const std::string& name, const Node& node, const std::string& pixels = "") {
        const Pixel middle = pixelAt(middleOf(node));
        out_ << name << ' ' << middle.x << ' ' << middle.y << pixels << '\n';
    }

    // The telling pixels are those that hold still, and that the screen `without` the landmark lacks.
    void landmark(const std::string& name, const Node& node, const Image& without,
                  const std::vector<Image>& glances) {
        // A pixel that differs by 9 from the first glance in a later one is moving and is left
        // out, while 8 still counts as still. After that it must differ from the screen without
        // the landmark by at least 48. The colour written is that of the first glance.
        std::string pixels;
        int count = 0;
        for (const Pixel pixel : gridOver(node)) {
            const auto changes = [&](const Image& glance) {
                return difference(glance, glances.front(), pixel) > kSameColor;
            };
            if (std::ranges::any_of(glances, changes)) continue;
            if (difference(without, glances.front(), pixel) < kOtherColor) continue;
            const auto [red, green, blue] = colorAt(glances.front(), pixel);
            for (const int number : {pixel.x, pixel.y, red, green, blue}) pixels += numbered(" ", number);
            ++count;
        }
        // Stops the survey here, before the line is written, when the landmark could not be told
        // from the other screen.
        player_.require(count >= kFewestPixels, "there is too little to know " + name + " by");
        place(name, node, pixels);
    }

    void landmark(const std::string& name, const Node& node, const Image& without) {
        landmark(name, node, without, watch());
    }

    // Returns the screen as it was before.
    Image tap(const Node& node, double thenWaitSeconds = kSettleSeconds) {
        Image before = game_.screenshot();
        player_.tap(node);
        player_.wait(thenWaitSeconds);
        return before;
    }

    void consent() {
        player_.wait(kSettleSeconds);
        // There is no earlier screen to compare with, so a black one takes its place.
        const Image black = Image::blank(game_.screenshot().width, game_.screenshot().height);
        landmark("agree", currentView()->part("di/agree"), black);
        place("disagree", currentView()->part("di/disagree"));
        // Keeps the screen from before the tap, which is the one without the next landmark.
        lastScreen_ = tap(currentView()->part("di/agree"), kSceneSeconds);
    }

    void title() {
        landmark("title_start", currentView()->part("start"), lastScreen_);
        place("title_common", currentView()->part("common"));
        place("title_more", currentView()->part("moregame"));
        AddMoreView& teaser = *findInScene<AddMoreView>();
        teaser.play_anim();  // no server answers here
        player_.wait(kSceneSeconds);
        place("teaser_new_app", *teaser.part("root").children().front());
        lastScreen_ = tap(currentView()->part("start"), kSceneSeconds);
    }

    void choice() {
        landmark("one_baby", currentView()->part("bb"), lastScreen_);
        lastScreen_ = tap(currentView()->part("bb"), kSceneSeconds);
        // Compares with the choice as it was before the tap, when the next button was not yet
        // expected there.
        landmark("next", buttons().button("next"), lastScreen_);
    }

    Image map() {
        goToMap(player_);
        landmark("map_car", *currentView()->part("step").findByTag(kCarLevel), lastScreen_);
        // The map before the car is built, when the marker does not yet stand at that level.
        return game_.screenshot();
    }

    void car() {
        goToLevel(player_, kCarLevel);
        // Taken while the pieces still lie in the tray, because the loop below places them all.
        const std::vector<Image> atFirst = watch();
        while (trip::placePiece(player_)) player_.wait(kSettleSeconds);
        player_.wait(kSettleSeconds);
        landmark("car_body_button", trip::tray().part("cheshen_"), atFirst.front());
        // Here the pieces have left the tray, so for them this later picture is the screen without
        // the landmark, and the early glances are the ones that show them.
        lastScreen_ = game_.screenshot();
        std::vector<Node*> outlines = trip::currentStep<ZuZhuangCheView>()->silhouettes();
        for (int number = 1; const Node* piece : trip::tray().childrenNamed("cheshen")) {
            // Pieces and outlines are matched by tag. The outline found is erased below, so that
            // the second of two equal wheels gets the other outline.
            const auto outline = std::ranges::find(outlines, piece->tag(), &Node::tag);
            player_.require(outline != outlines.end(), "a piece of the car has no outline");
            landmark(numbered("piece_", number), *piece, lastScreen_, atFirst);
            place(numbered("outline_", number++), **outline);
            outlines.erase(outline);  // the wheels share a tag
        }
    }

    void exitDialog() {
        player_.pressBack();
        player_.wait(kSettleSeconds);
        // lastScreen_ still shows the finished car without the dialog.
        const Node& dialog = *findInScene<TuiChuView>();
        landmark("dialog_quit", dialog.part("tuichu"), lastScreen_);
        place("dialog_close", dialog.part("close"));
        place("dialog_first_app", *dialog.part("gengduo").children().at(0));
        place("dialog_second_app", *dialog.part("gengduo").children().at(1));
        // Closes the dialog again, because mapAgain() goes on from the level.
        tap(dialog.part("close"));
    }

    void mapAgain(const Image& firstMap) {
        goToMap(player_);
        // The marker rests longest just after a hop.
        const Node& marker = currentView()->part("role");
        // More than 1 above the height at which the marker rests.
        const auto isInTheAir = [&marker] { return marker.y() > gameData().getMapRoleY() + 1; };
        // Waits for a hop and then for its end, so that the glances begin with the longest rest.
        // The second wait alone would return at once if the marker were already down, perhaps just
        // before it hops.
        player_.waitUntil(isInTheAir, kSceneSeconds);
        player_.waitUntil(std::not_fn(isInTheAir), kSceneSeconds);
        landmark("map_marker_at_car", marker, firstMap);
    }

    void photo() {
        place("gear", buttons().button("set_on"));
        // Opens the menu before the places of its buttons are read. Likewise the tap on "save"
        // below brings up the popup, whose own buttons are only located and not pressed.
        tap(buttons().button("set_on"));
        place("menu_photo", buttons().button("save"));
        place("menu_common", buttons().button("common"));
        tap(buttons().button("save"));
        const Node& popup = *findInScene<PrintScreenView>();
        place("photo_save", popup.part("photo"));
        place("photo_mail", popup.part("email"));
    }

    // Where the first trophy stands before it is ever dragged; it is not won here, and is looked for unseen.
    void trophies() {
        constexpr int kFirstTrophy = 1;
        goToMap(player_);
        place("map_cup", currentView()->part("jiangbei"));
        tap(currentView()->part("jiangbei"), kSceneSeconds);
        player_.require(screens().getCurrentScene() == SCENE_TROPHY, "the cup does not open the trophies");
        // Several nodes share this name, so the one that part() finds is used only to reach its
        // parent, and the tag then picks the trophy.
        for (const Node* trophy : currentView()->part("jiangbei").parent()->childrenNamed("jiangbei")) {
            if (trophy->tag() == kFirstTrophy) place("trophy_one", *trophy);
        }
    }

    std::ostream& out_;
    // Stands before the player, which is built from it: members are initialised in the order of
    // their declaration.
    Game game_{{.draws = true}, Game::Parent::New};
    Player player_{game_};
    // The screen to compare the next landmark with, one on which that landmark is absent.
    Image lastScreen_;
};

}  // namespace
}  // namespace babbelwin

// The try block spans the whole function, so a wrong number of arguments and a failed requirement
// both end in the message below.
int main(int argc, char** argv) try {
    if (argc != 2) throw babbelwin::Error("name the file to write");
    std::ofstream out(argv[1]);
    babbelwin::Survey(out).run();
    // Only after the flush is it known that the lines were written. A file that could not be
    // opened shows up here too.
    return out.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "landmarks: " << error.what() << '\n';
    return EXIT_FAILURE;
}
