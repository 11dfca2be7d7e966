// The bath, from the tap to the powder.
#include <array>
#include <string_view>

#include "autoplay/route.h"
#include "autoplay/routes/level3_moves.h"

namespace babbelwin {
namespace {

constexpr int kLevel = 3;
constexpr double kPauseSeconds = 0.7;

// Only watches: each look compares the bars, the Next button and the looping sounds with what the
// screen shows, and takes a picture named after the stage.
class BathWatch {
public:
    explicit BathWatch(Player& player) : player_(player) {}

    void look() {
        if (screens().getCurrentScene() != SCENE_LEVEL3) return;
        checkBars();
        checkLoops();
        const std::string stage = bath::stage();
        // With twins, a first bar ahead of the second means that the second baby is being treated,
        // so its pictures get names of their own.
        if (!stage.empty()) player_.shot("level3-" + stage + (bars_[0] > bars_[1] && isTwins() ? "-2" : ""));
    }

private:
    void checkBars() {
        // With one baby both entries come from the same bar, so the tests below need no second
        // case.
        const std::array now{bath::barPercent(), bath::barPercent(isTwins())};
        player_.require(now[0] >= bars_[0] && now[1] >= bars_[1], "a bar went down");
        bars_ = now;
        const bool offersNext = buttons().isNextVisible() || buttons().isNextUnderWay();
        // Compared both ways: Next before the bars are full fails, and so does its absence at 100.
        player_.require(offersNext == (now[0] == 100 && now[1] == 100), "Next and the bars disagree");
        player_.require(!(buttons().isNextVisible() && buttons().isNextUnderWay()), "Next came twice");
    }

    void checkLoops() {
        const RecordingAudio& sounds = player_.game().sounds();
        const std::vector<std::string> loops = sounds.loops();
        // A set drops duplicates, so it comes out smaller than the list if a name occurs twice.
        player_.require(std::set(loops.begin(), loops.end()).size() == loops.size(), "a loop plays twice");
        // One-sided: a loop that plays when it must not is an error, but one that is silent is
        // not.
        const auto silent = [&](const std::string& loop, bool when) {
            player_.require(!when || !sounds.isLooping(loop), loop + " goes on too long");
        };
        silent("shuilongtou.mp3", !isWaterRunning());
        silent("congzijiao.mp3", !areInsectsCrawling());
        silent("bbku1.mp3", isFirstBabyOut());
        for (const char* loop : {"shacongji.mp3", "pentou.mp3", "penfen.mp3"})
            silent(loop, !effects().hasDragCopy());
    }

    static Node& part(std::string_view path) { return currentView()->part(path); }

    static bool isWaterRunning() {
        // The streams count only while the tap panel is fully open.
        const Node& panel = part("shuilongtou");
        return panel.opacity() == OPACITY_DONE &&
               (panel.part("reshui_lizhi").isVisible() || panel.part("lengshui_lizhi").isVisible());
    }

    // In an open close-up whose frame still holds some.
    static bool areInsectsCrawling() {
        for (const char* panel : {"toufa", "bikong", "erduo"}) {
            if (part(panel).opacity() == OPACITY_DONE && !part(panel).part("kuang").children().empty())
                return true;
        }
        return false;
    }

    // The crying stops as the first baby is put down beside the tub.
    static bool isFirstBabyOut() {
        return part(isTwins() ? "liangren/bb1" : "bb1_").opacity() == OPACITY_DONE;
    }

    Player& player_;
    std::array<float, 2> bars_{};
};

void play(Player& player) {
    BathWatch watch(player);
    const auto move = [&] {
        // makeMove may find nothing to do. Only a move that took time earns the pause.
        const double before = player.seconds();
        bath::makeMove(player);
        // A careful player sees what comes of a move; with a toddler about, there is no such rest.
        if (player.seconds() > before && !player.options().mischief) player.wait(kPauseSeconds);
    };
    playLevel(player, {.level = kLevel, .move = move, .look = [&] { watch.look(); }});
}

const RouteEntry entry("level3", {play});

}  // namespace
}  // namespace babbelwin
