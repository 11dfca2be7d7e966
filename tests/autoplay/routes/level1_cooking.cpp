// How the scripted player cooks. A drag ends where its hint does, which proves the hint right.
#include "autoplay/routes/level1_cooking.h"

#include <array>
#include <functional>

#include "levels/level1/cooking/cooking_view.h"
#include "levels/level1/cooking/ji_dan_gao_parts.h"

namespace babbelwin {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kAtWorkSeconds = 0.9;

// One look at the open game, and at most one move in it: each move says whether it was made.
class Cook {
public:
    Cook(Player& player, CookingView& game) : player_(player), game_(game) {}

    bool makeToast();
    bool makeOatmeal();
    bool makeJuice();
    bool makeMash();
    bool makeCake();

private:
    Node& part(std::string_view path) const { return game_->part(path); }
    bool isDone(std::string_view path) const { return part(path).opacity() == OPACITY_DONE; }
    bool isArmed(std::string_view path) const { return part(path).opacity() == OPACITY_ARMED; }
    bool isMarked(std::string_view path) const { return part(path).tag() == TAG_MARKED; }
    static bool hasHint(std::string_view name) { return effects().find(name) != nullptr; }

    bool tap(std::string_view path, const std::string& stage);
    bool drag(const Node& tool, Vec2 to, const std::string& stage, const std::function<void()>& work = {});
    bool drag(std::string_view tool, std::string_view target, const std::string& stage);
    // Takes a shot of what a move has set going, some time after it.
    bool watch(const std::string& stage, double seconds = kAtWorkSeconds);
    // The finger's place that brings the end of the dragged tool onto a node.
    Vec2 reachFor(const Node& node, Vec2 toolEnd) const;

    bool spreadJam();
    bool pickFruit();
    bool peel();
    bool cut();
    bool bake();

    Player& player_;
    Weak<CookingView> game_;
};

// False means that nothing was touched and no time has passed, so a recipe can go on to its next
// possibility.
bool Cook::tap(std::string_view path, const std::string& stage) {
    if (!isWithinReach(part(path))) return false;
    player_.shot(stage);
    player_.tap(part(path));
    return true;
}

// True means that the turn is used up, even if nothing was dragged: time has passed since the
// recipe looked at the game, so its other tests may no longer hold. The work, if given, is done
// between arriving at the target and letting go.
bool Cook::drag(const Node& tool, Vec2 to, const std::string& stage, const std::function<void()>& work) {
    if (!isWithinReach(tool)) return false;
    // The tool may go during the wait, so it is held weakly and looked at again afterwards.
    const Weak<const Node> held(tool);
    const Vec2 from = middleOf(tool);
    player_.wait(kGlanceSeconds);
    // One that still slides in, or already out, is left alone.
    if (!held || (middleOf(*held) - from).length() > fitScale()) return true;
    player_.shot(stage);
    player_.press(from);
    player_.moveTo(to);
    // The work is done only if the game still exists and has really taken up this tool. Otherwise
    // the finger just lets go.
    if (work && game_ && game_->getDropNode() == held.get()) work();
    player_.release();
    return true;
}

bool Cook::drag(std::string_view tool, std::string_view target, const std::string& stage) {
    return drag(part(tool), part(target).windowPosition(), stage);
}

// Always true, so that it can close a chain of && or stand as the result of a move.
bool Cook::watch(const std::string& stage, double seconds) {
    player_.wait(seconds);
    player_.shot(stage);
    return true;
}

// Reads the view that is being dragged, so it may be called only from the work of a drag, with the
// tool in the hand.
Vec2 Cook::reachFor(const Node& node, Vec2 toolEnd) const {
    return node.windowPosition() - game_->getDropingView()->windowBox().size.at(toolEnd);
}

bool Cook::makeToast() {
    if (game_->hasActions() && !isDone("kaoxiang/kaiguan")) return false;  // the first hint is still to come
    // A drag whose tool is out of reach is false and costs no time, so the steps can be tried in
    // order. The first one possible ends the turn.
    if (drag("mianbao2", "kaoxiang/mianbao2", "toast-slices")) return true;
    if (drag("mianbao1", "kaoxiang/mianbao1", "toast-second-slice")) return true;
    if (isArmed("kaoxiang/kaiguan"))
        return tap("kaoxiang/kaiguan", "toast-switch") && watch("toast-toasting");
    for (const std::string_view toast : {"kaoxiang/mianbao1_", "kaoxiang/mianbao2_"}) {
        if (isDone(toast) && drag(toast, "shu/mianbao_shu1", "toast-toasted")) return true;
    }
    if (isMarked("guojiang/guojiang") && tap("guojiang/guojiangping", "toast-jar")) return true;
    return spreadJam();
}

bool Cook::spreadJam() {
    constexpr Vec2 kKnifeTip{-1, 1};
    // The first slice is the target until it is done, then the second. If the one picked here is
    // done as well, both are spread and the toast is finished.
    const std::string_view bare = isDone("shu/guojiang1_") ? "shu/guojiang2_" : "shu/guojiang1_";
    if (isDone(bare)) return watch("toast-done", kGlanceSeconds);
    // The drag itself goes only as far as the jam. The work then carries the loaded knife on to
    // the slice, without letting go in between.
    return drag(part("dao"), part("guojiang/guojiang").windowPosition(), "toast-knife", [&] {
        player_.shot("toast-dipped");
        player_.moveTo(reachFor(part(bare), kKnifeTip));
    });
}

bool Cook::makeOatmeal() {
    // While something still pours, the turn only watches, so that the next tool is not brought too
    // early.
    if (isDone("maipianwan_") && part("maipianwan_/lizhi").isVisible()) return watch("oatmeal-flakes-pour");
    if (isDone("niunaihe_") && part("niunaihe_/lizhi").isVisible()) return watch("oatmeal-milk-pour");
    if (isDone("jiaobanji_")) return tap("jiaobanji_", "oatmeal-switch") && watch("oatmeal-blending");
    if (isDone("zhou")) return watch("oatmeal-done");
    // The || stops at the first drag that used the turn, so flakes come before milk, and milk
    // before the blender.
    return drag("maipian", "maipianwan_", "oatmeal-flakes") ||
           drag("niunaihe", "niunaihe_", "oatmeal-milk") ||
           drag("jiaobanji", "jiaobanji_", "oatmeal-blender");
}

bool Cook::makeJuice() {
    if (!isArmed("fangru/guozhi") || !part("zhazhiji").isVisible()) return false;
    if (isMarked("zhazhiji/kaiguan"))
        return tap("zhazhiji/kaiguan", "juice-switch") && watch("juice-running");
    // The wait comes first, and the tap follows in the same turn. Both use one stage name, so the
    // shot is taken before the lid is touched, and the second request saves nothing.
    if (isMarked("zhazhiji/gaizi_kai")) return watch("juice-full") && tap("zhazhiji/gaizi_kai", "juice-full");
    // With the closed lid out of sight, the machine is open for fruit. Once the lid is shown, it
    // is tapped only if the hint for it is there.
    if (!part("zhazhiji/gaizi_guan").isVisible()) return pickFruit();
    return hasHint(kClickHeadName) && tap("zhazhiji/gaizi_guan", "juice-lid");
}

bool Cook::pickFruit() {
    // A tick, its slot and its fruit share a tag. The first slot still armed gets its fruit, one
    // to a turn; the tags of the ticks must therefore all be found among the slots.
    for (const Node* tick : game_->getUINode()->part("gou").children()) {
        const Node& slot = *part("fangru").findByTag(tick->tag());
        if (slot.opacity() != OPACITY_ARMED) continue;
        return drag(*part("guizi").findByTag(tick->tag()), slot.windowPosition(), "juice-fruit");
    }
    return false;
}

bool Cook::makeMash() {
    // The latest stages are asked about first, so a bowl that is already mashed is not worked on
    // again.
    if (isDone("wan/cg_tudouni")) return watch("mash-done");
    if (isDone("wan/saozi")) return tap("wan/saozi", "mash-tap") && watch("mash-mashing");
    if (peel() || cut() || drag("saozi_", "wan/saozi", "mash-masher")) return true;
    // The pieces go in only when the bowl is within reach and at rest, since the place to drop
    // them is read from it.
    if (!isWithinReach(part("wan/wan")) || part("wan").hasActions()) return false;
    for (const int piece : {1, 2, 3, 4}) {
        if (drag(numbered("xiaotudou/qiekuai", piece), "wan/wan", "mash-pieces")) return true;
    }
    return false;
}

bool Cook::peel() {
    constexpr double kKnifeComesSeconds = 1.6;
    // Without the peeler in reach there is nothing to peel, and makeMash goes on to the cutting.
    if (!isWithinReach(part("guapidao"))) return false;
    for (const int number : {1, 2, 3}) {
        const Node& strip = part(numbered("xiaotudou/xiaopi", number));
        // A strip that is not fully shown, or is already moving, is passed over, so the peeler
        // goes to the next one that is still on.
        if (strip.opacity() != OPACITY_DONE || strip.hasActions()) continue;
        return drag(part("guapidao"), middleOf(strip), "mash-peeler",
                    [&] { watch("mash-peeling", kGlanceSeconds); });
    }
    // A release that came too early leaves the peeler waiting for another.
    return tap("guapidao", "mash-peeled") && watch("mash-peeled", kKnifeComesSeconds);
}

bool Cook::cut() {
    constexpr Vec2 kKnifeTip{0, 0.79F};
    if (isDone("xiaotudou/qiekuai4")) return false;
    return drag(part("dao"), part("dao").windowPosition(), "mash-knife", [&] {
        for (const int line : {1, 2, 3}) {
            if (line == 2) watch("mash-cutting", kGlanceSeconds);
            player_.moveTo(reachFor(part(numbered("xiaotudou/xuxian", line)), kKnifeTip));
        }
    });
}

bool Cook::makeCake() {
    using namespace cake;
    // Read from the bottom up, this is the order of the work: egg, salt, mixer, batter, baking.
    // The latest stage is tested first, so that what remains visible from earlier ones does not
    // call for them again.
    if (isDone(kBatterInMould)) return bake();
    if (isDone(kPouringBowl)) return watch("cake-pouring", kAtWorkSeconds / 2);
    // watch is always true, so the bowl is dragged in the same turn, after the batter has been on
    // view for a while.
    if (isDone(kBatter)) return watch("cake-batter") && drag(kBowl, kPouringBowl, "cake-batter");
    if (isDone(kMixerInBowl)) return tap(kMixerInBowl, "cake-mixer-in") && watch("cake-mixing");
    if (isMarked(kMixer)) return drag(kMixer, kMixerHintPlace, "cake-mixer");
    if (isDone(kShakerOverBowl)) return watch("cake-salting", kAtWorkSeconds / 2);
    if (isMarked(kShaker)) return drag(kShaker, kShakerOverBowl, "cake-salt");
    if (isDone(kEggInBowl)) return tap(kEggInBowl, "cake-egg-in") && watch("cake-cracked", kGlanceSeconds);
    return drag(kEgg, kEggInBowl, "cake-egg");
}

bool Cook::bake() {
    using namespace cake;
    if (isDone(kCakePlace)) return watch("cake-done", kAtWorkSeconds / 2);
    // Nothing is touched until the oven has grown to its full size.
    if (part(kOven).scale() < 1) return false;
    // The door decides between two moves: at OPACITY_DONE it is tapped, and in a later turn, once
    // it is no longer so, the mould goes in. The cake comes out below by the same two moves.
    if (isArmed(kShelf))
        return isDone(kDoor) ? tap(kDoor, "cake-oven") : drag(kMould, kShelf, "cake-oven-open");
    if (isDone(kSponge))
        return isDone(kDoor) ? tap(kDoor, "cake-baked") : drag(kCakeGrip, kMould, "cake-out");
    if (isArmed(kDoor)) return tap(kDoor, "cake-mould-in");
    // A marked knob is left alone. Otherwise it is turned once it is within reach, and the baking
    // is watched for 1.8 seconds.
    return !isMarked(kKnob) && tap(kKnob, "cake-knob") && watch("cake-baking", 2 * kAtWorkSeconds);
}

}  // namespace

bool cookingMove(Player& player) {
    // In the order of FOOD_TYPE.
    static constexpr std::array kRecipes{&Cook::makeOatmeal, &Cook::makeToast, &Cook::makeJuice,
                                         &Cook::makeCake, &Cook::makeMash};
    auto* game = findInScene<CookingView>();
    if (game == nullptr) return false;
    Cook cook(player, *game);
    // The foods count from 1: food 1 takes the first recipe, makeOatmeal, and food 5 the last,
    // makeMash. Any other value makes at() throw. The recipe's own result is dropped, because the
    // caller needs to know only that a game is open.
    if (!effects().hasDragCopy()) (cook.*kRecipes.at(game->food() - 1))();
    return true;
}

}  // namespace babbelwin
