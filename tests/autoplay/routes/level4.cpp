// Dressing up: off with the messy clothes, and then a random item of one category after another.
#include <cmath>

#include "autoplay/route.h"
#include "levels/common/progress_group.h"
#include "levels/level4/level4_tool_view.h"
#include "levels/level4/level4_view.h"

namespace babbelwin {
namespace {

constexpr double kSettleSeconds = 0.6;
constexpr double kLandingSeconds = 0.9;
constexpr float kPercentPerCategory = 20;
constexpr float kScrollReach = 0.3F;  // of the list's height, to each side of its middle

// Each move takes the first task that applies: a messy piece, then the choice of a twin, then an
// item from the next category. Each look checks the bars, the faces and Next.
class Dresser {
public:
    explicit Dresser(Player& player) : player_(player) {}

    void move() {
        if (!view() || pullOffMessyPiece() || pickTwin()) return;
        // The turn wraps round, so a category in which no item could be chosen gets another chance
        // later. It advances only after the category's button was tapped.
        const DressCategory& category = kDressCategories.at(turn_ % kDressCategories.size());
        if (!player_.tapIfThere(&tray().part(category.name))) return;
        ++turn_;
        player_.wait(kSettleSeconds);
        if (chooseItem(player_.random().between(1, category.items)))
            player_.shot("level4-" + std::string(category.name));
    }

    void look() {
        if (!view()) return;
        bool allDressed = true;
        for (int baby = 1; baby <= (isTwins() ? 2 : 1); ++baby) {
            // Only multiples of 20 pass: 40 leaves no remainder, while 50 leaves 10.
            player_.require(std::fmod(percentOf(baby), kPercentPerCategory) == 0,
                            "a bar is between two steps");
            // How far the two faces have moved to the left, added together; the sum may not exceed
            // 100.
            const float smileShift =
                -barGroup(baby).part("cg_kulian").x() - barGroup(baby).part("cg_xiaolian").x();
            player_.require(smileShift <= kSmileShift, "a face changed twice");
            allDressed = allDressed && percentOf(baby) == kFullBar;
        }
        // Remembered for good, because the bars stay full after Next has been pressed while the
        // button is expected to be gone.
        nextPressed_ = nextPressed_ || buttons().isNextUnderWay();
        player_.require(buttons().isNextVisible() == (allDressed && !nextPressed_),
                        "Next is out of step with the bars");
    }

private:
    static constexpr float kSmileShift = 100;

    static const Weak<Level4View>& view() { return Level4View::Level4ViewInstance; }
    static Node& tray() { return findInScene<Level4ToolView>()->part("ui"); }
    static Node& barGroup(int baby) {
        return view()->part(isTwins() ? numbered("jindutiao", baby) : "jindutiao");
    }
    static float percentOf(int baby) { return findInScene<ProgressBar>(barGroup(baby))->percent(); }

    bool pullOffMessyPiece() {
        for (const Node* piece : allNodes(*view()->getUINode())) {
            if (piece->tag() != TAG_MARKED || !piece->isShown()) continue;
            // Name and both points are copied before the picture and the drag. The target is a
            // sibling with an underscore added to the name, so a piece "a" goes to "a_".
            const std::string name = piece->name();
            const Vec2 from = middleOf(*piece);
            const Vec2 basket = piece->parent()->part(name + "_").windowPosition();
            player_.shot("level4-" + name);
            player_.drag(from, basket);
            // One piece a move: the drag may change the nodes, so the list is not walked any
            // further.
            return true;
        }
        return false;
    }

    // The first twin who is not dressed yet, unless that one has been picked already.
    bool pickTwin() {
        if (!isTwins()) return false;
        const Node& button = view()->part(percentOf(1) < kFullBar ? "bb1_button" : "bb2_button");
        // A button that is not fully opaque needs no tap, and the move goes on to the categories.
        if (button.opacity() != OPACITY_DONE) return false;
        player_.shot("level4-" + button.name());
        player_.tap(button);
        player_.wait(kSettleSeconds);
        return true;
    }

    // Scrolls once if the item is out of sight. False if that was not enough.
    bool chooseItem(int number) {
        // The view is tested again at each stage, since it may close while the player waits.
        if (!isInList(number) && view()) {
            const Rect area = listArea();
            // In a list 500 high, the drag runs from 150 below the middle to 150 above it.
            const Vec2 reach{0, area.size.height * kScrollReach};
            player_.drag(area.middle() - reach, area.middle() + reach);
            player_.wait(kSettleSeconds);
        }
        if (!isInList(number)) return false;
        player_.tap(*view()->dressListView().icons().at(number));
        player_.wait(kLandingSeconds);
        return true;
    }

    static Rect listArea() { return findInScene<TableView>(view()->dressListView())->windowBox(); }

    static bool isInList(int number) {
        if (!view()) return false;
        const auto& icons = view()->dressListView().icons();
        // An icon can be on the screen and still lie outside the list's window, so both are
        // tested.
        return number < std::ssize(icons) && isWithinReach(*icons[number]) &&
               listArea().contains(middleOf(*icons[number]));
    }

    Player& player_;
    std::size_t turn_ = 0;
    bool nextPressed_ = false;
};

void play(Player& player) {
    Dresser dresser(player);
    playLevel(player, {.level = 4, .move = [&] { dresser.move(); }, .look = [&] { dresser.look(); }});
}

const RouteEntry entry("level4", {play});

}  // namespace
}  // namespace babbelwin
