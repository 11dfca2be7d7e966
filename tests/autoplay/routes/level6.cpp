// Bedtime: the toys into their box, the tray's tools onto their places, and a little play with the bubbles.
// "bubbles" is the same level with a toddler who, once the bubble maker is in its place, taps it twice a
// second for ten minutes before the other tools.
#include <algorithm>

#include "autoplay/route.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "levels/level6/level6_tool_view.h"
#include "levels/level6/level6_view.h"

namespace babbelwin {
namespace {

constexpr double kAdmireSeconds = 1;
constexpr double kNightfallSeconds = 3;

struct Errand {
    const char* tool;
    const char* place;
};

// The last three errands carry the same tool to three different places, so an errand is told apart
// by its place, not by its tool.
const std::vector<Errand> kErrands{
    {"bofangqi", "bofangqi"}, {"xunxiangdeng", "xundeng"}, {"wanju", "wanju"},       {"paopao", "paopao"},
    {"naizui", "naizui"},     {"naizui", "cg_naizui1"},    {"naizui", "cg_naizui2"},
};

Level6View* level() {
    return QuibMainLayer::currentView<Level6View>();
}

std::vector<Node*> toysOnFloor() {
    std::vector<Node*> toys = level()->part("wanju").childrenNamed("wanju");
    std::erase_if(toys, [](const Node* toy) { return !toy->isVisible(); });
    return toys;
}

// Progress is read from the level itself instead of being remembered: a place that is missing or
// already at the done opacity drops out. A carry that failed therefore stays open and can be drawn
// again. Needs a level on the screen.
std::vector<Errand> openErrands() {
    std::vector<Errand> open = kErrands;
    std::erase_if(open, [](const Errand& errand) {
        const Node* place = level()->part("shiyong").find(errand.place);
        return place == nullptr || place->opacity() == OPACITY_DONE;
    });
    return open;
}

// The choices must not be empty, as there would be nothing to index; both callers return early in
// that case.
template <class T>
T anyOf(Player& player, const std::vector<T>& choices) {
    return choices[player.random().below(static_cast<int>(choices.size()))];
}

// Stops halfway with the finger still down, so that the picture shows the thing being carried.
void carry(Player& player, Vec2 from, Vec2 to, const std::string& shotName) {
    player.press(from);
    player.moveTo((from + to) * 0.5F);
    player.shot(shotName);
    player.moveTo(to);
    player.release();
}

void tidyToy(Player& player) {
    const std::vector<Node*> toys = toysOnFloor();
    const Node& slot = level()->part("wanjuxiang/wanju");
    // Starts no carry while the box is still moving or its slot is not armed; the turn then passes
    // without input and a later one tries again.
    if (toys.empty() || level()->part("wanjuxiang").hasActions() || slot.opacity() != OPACITY_ARMED) return;
    player.shot("level6-toys");
    carry(player, middleOf(*anyOf(player, toys)), middleOf(slot), "level6-carrying-a-toy");
    player.shot("level6-into-the-box");
}

void playWithBubbles(Player& player) {
    const Vec2 maker = middleOf(level()->part("shiyong/paopao"));
    player.tap(maker);
    // The list is taken after the tap, so it can include a bubble which that tap made.
    const std::vector<Node*> bubbles = level()->part("paopao").children();
    // Out at the edges a bubble may be under a button.
    const auto isOverBed = [](const Node* bubble) {
        // Keeps the middle half of the window: at a width of 1000, a bubble passes if its middle
        // lies between 250 and 750.
        return std::abs(middleOf(*bubble).x - windowSize().width / 2) < windowSize().width / 4;
    };
    const auto bubble = std::ranges::find_if(bubbles, isOverBed);
    if (bubble != bubbles.end()) player.tapIfThere(*bubble);
}

bool isBubbleMakerPlaced() {
    return level()->part("shiyong/paopao").opacity() == OPACITY_DONE;
}

void placeTool(Player& player, const Node& tray, const Errand& errand) {
    const Node& place = level()->part("shiyong").part(errand.place);
    carry(player, middleOf(tray.part("ui").part(errand.tool)), middleOf(place), "level6-carrying-a-tool");
    // Asked after the carry, so the errand that puts the bubble maker down already plays with it,
    // as does every tool placed later.
    if (isBubbleMakerPlaced()) playWithBubbles(player);
    player.wait(buttons().isNextVisible() ? kNightfallSeconds : kAdmireSeconds);
}

void placeAnyTool(Player& player, const Node& tray) {
    const std::vector<Errand> open = openErrands();
    if (open.empty() || level()->part("wanjuxiang").hasActions()) return;
    player.shot("level6-tray");
    placeTool(player, tray, anyOf(player, open));
    // The list dates from before the carry, so a size of two means that one errand is left if the
    // tool landed.
    if (open.size() == 2) player.shot("level6-nearly-done");
}

void move(Player& player) {
    if (level() == nullptr || effects().hasDragCopy()) return;
    if (const Node* tray = findInScene<Level6ToolView>()) {
        placeAnyTool(player, *tray);
    } else {
        tidyToy(player);
    }
}

// Plays like the ordinary route until the tray is there, then puts the bubble maker in place
// first, taps it until the time is up, and finally places the other tools. The phase follows from
// the scene and the end time at each move.
class BubbleToddler {
public:
    explicit BubbleToddler(Player& player) : player_(player) {}

    void move() {
        // Without a level the tray is null as well, so the test below stops before it reaches into
        // the level.
        const Node* tray = level() != nullptr ? findInScene<Level6ToolView>() : nullptr;
        if (tray == nullptr || effects().hasDragCopy() || level()->part("wanjuxiang").hasActions()) {
            // The qualified name picks the free function; a plain call would find this method and
            // recurse.
            babbelwin::move(player_);
        } else if (!isBubbleMakerPlaced()) {
            placeTool(player_, *tray, {"paopao", "paopao"});
            // If the tool missed its place, the next move carries it again and sets a new end, so
            // the ten minutes count from the last attempt.
            tapsEnd_ = player_.seconds() + kTappingSeconds;
        } else if (player_.seconds() < tapsEnd_) {
            // Fixed before the tap, so the time the tap takes is part of the interval: after a tap
            // of 0.1 s the wait is 0.4 s.
            const double next = player_.seconds() + kTapSeconds;
            player_.tap(middleOf(level()->part("shiyong/paopao")));
            player_.wait(next - player_.seconds());
        } else {
            player_.shot("bubbles-after-ten-minutes");
            placeAnyTool(player_, *tray);
        }
    }

private:
    static constexpr double kTappingSeconds = 600;
    static constexpr double kTapSeconds = 0.5;

    Player& player_;
    double tapsEnd_ = 0;
};

void look(Player& player) {
    if (level() == nullptr) return;
    if (const Node* popup = findInScene<CaiNiXiHuanView>()) {
        if (popup->x() == 0) player.shot("level6-you-may-like");
    } else {
        player.require(level()->isActive(), "the level stayed paused");
    }
    constexpr int kToys = 5;
    // The sum may fall below five, but a toy that is counted as put away while still visible on
    // the floor gives 1 + 5 = 6 and fails.
    player.require(level()->getWanjuNum() + std::ssize(toysOnFloor()) <= kToys, "a toy was counted twice");
    const auto isTray = [](Node* child) { return dynamic_cast<Level6ToolView*>(child) != nullptr; };
    player.require(std::ranges::count_if(level()->children(), isTray) <= 1, "the tray opened twice");
    player.require(player.game().sounds().loops().size() <= 1, "the lullaby plays twice");
    // Reads as an implication: while Next is hidden nothing is asked, and once it shows no errand
    // may be open.
    player.require(!buttons().isNextVisible() || openErrands().empty(), "Next came before the last tool");
}

void play(Player& player) {
    playLevel(player, {.level = 6, .move = [&] { move(player); }, .look = [&] { look(player); }});
    player.require(player.game().sounds().musicState() == MusicState::Playing, "the music did not come back");
}

void playWithTheBubbleMaker(Player& player) {
    // Lives outside the lambda because the end of the tapping must last from one move to the next.
    BubbleToddler toddler(player);
    playLevel(player, {.level = 6, .move = [&] { toddler.move(); }, .look = [&] { look(player); }});
}

const RouteEntry entry("level6", {play});
const RouteEntry bubbles("bubbles", {playWithTheBubbleMaker});

}  // namespace
}  // namespace babbelwin
