// The feeding room. Of the things that can be done at any moment the player picks one at random, so that over
// the seeds the twins are cooked for, fed and wiped in every order.
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "autoplay/route.h"
#include "autoplay/routes/level1_cooking.h"
#include "autoplay/routes/level1_room.h"
#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin::feeding {
namespace {

constexpr int kMovesPerRub = 30;
constexpr double kGlanceSeconds = 0.4;

using Move = std::function<void()>;

// Looks at the diner's tray, not at the table: the same food has a node in both places, and an
// offer needs both to be ready.
bool isArmed(const Diner& diner, std::string_view target) {
    return diner.tray().part(target).opacity() == OPACITY_ARMED;
}

void dragFood(Player& player, const Diner& diner, std::string_view item) {
    player.shot("ready-" + std::string(item));
    player.drag(middleOf(room().tableItem(item)), mouthOf(diner));
    player.shot("eating-" + std::string(item));
}

void feedWithSpoon(Player& player, const Diner& diner, const Bowl& bowl) {
    player.shot("ready-" + std::string(bowl.target));
    player.press(middleOf(room().tableItem(kSpoon)));
    player.moveTo(room().part(bowl.middle).windowPosition());
    player.shot("spoon-" + std::string(bowl.target));
    // carrySpoonful starts with the bowl again. The finger is there already, so that part normally
    // takes a single step.
    carrySpoonful(player, bowl, diner);
    player.shot("eating-" + std::string(bowl.target));
    player.release();
}

void wipeFace(Player& player, const Diner& diner) {
    player.shot("smeared");
    player.press(middleOf(room().tableItem(kTissue)));
    player.moveTo(mouthOf(diner));
    player.shot("wiping");
    rub(player, diner, kMovesPerRub);
    player.release();
}

void addFeedingMoves(std::vector<Move>& moves, Player& player, const Diner& diner) {
    // The stored move runs after this call has returned. It therefore copies item, which is a
    // parameter, and refers to player and diner, which the caller still holds.
    const auto offer = [&](std::string_view item) {
        moves.emplace_back([&player, &diner, item] { dragFood(player, diner, item); });
    };
    for (const Treat& treat : kTreats) {
        if (isOnTable(room().tableItem(treat.item)) && isArmed(diner, treat.item)) offer(treat.item);
    }
    for (const Slice& slice : kSlices) {
        const Node& item = room().tableItem(slice.item);
        // A slice is ready by its topping, while the slice itself need only be visible. Table and
        // tray know it under different names, item and target.
        if (item.isVisible() && isOnTable(item.part(kTopping)) && isArmed(diner, slice.target))
            offer(slice.item);
    }
    for (const Bowl& bowl : kBowls) {
        if (!isOnTable(room().part(bowl.node)) || !isArmed(diner, bowl.target)) continue;
        moves.emplace_back([&player, &diner, &bowl] { feedWithSpoon(player, diner, bowl); });
    }
}

void tapWish(Player& player, const Diner& diner) {
    player.wait(kGlanceSeconds);
    // The number is that of the meal to come: with none eaten yet, this is "wish-1".
    player.shot(numbered("wish-", diner.foodIndex() + 1));
    player.tap(rawThing(diner.wish()));
}

void makeMove(Player& player) {
    // cookingMove is true as long as a cooking game is open, even if it made no move, so the room
    // behind it is left alone. A copy still on its way also holds up the next move.
    if (cookingMove(player) || effects().hasDragCopy()) return;
    // While the cupboard is there, a turn stocks one thing and does nothing else.
    if (room().isGuiZi()) {
        player.shot("cupboard");
        stockOneThing(player);
        if (isOnTable(room().tableItem("moju"))) player.shot("stocking");
        return;
    }
    std::vector<Move> moves;
    for (const Diner& diner : room().diners()) {
        if (diner.wish() == FOOD_NONE) continue;
        if (diner.bubble().scale() > 0 && !diner.isFull())
            moves.emplace_back([&] { tapWish(player, diner); });
        if (diner.isSmeared()) moves.emplace_back([&] { wipeFace(player, diner); });
        if (diner.isSeated()) addFeedingMoves(moves, player, diner);
    }
    // Each possible move has the same chance: with one wish to tap and two foods to offer, one in
    // three. With none, the turn passes and playUntil lets some time go by.
    if (!moves.empty()) moves.at(player.random().below(static_cast<int>(moves.size())))();
}

// Each meal that a baby is credited with was cooked for it, once.
class Ledger {
public:
    void check(Player& player) {
        if (!Level1View::Level1ViewInstance || room().isGuiZi()) return;
        // Comes before the count, so that a game just opened is in the set when the sizes are
        // compared.
        noteCooking(player);
        for (const Diner& diner : room().diners()) {
            // Cooking runs at most one meal ahead of the credit. With the second game open, two
            // foods are noted and foodIndex is 1, which gives 1; once the meal is credited, the
            // difference is 0.
            const int uncounted = static_cast<int>(cooked_[diner.side()].size()) - diner.foodIndex();
            player.require(uncounted == 0 || uncounted == 1, "the meals counted are not the meals cooked");
            const float percent = diner.progressGroup().part<ProgressBar>("jindutiao/LoadingBar").percent();
            // Two meals show as 66 percent with twins, and as 40 with one baby.
            player.require(std::lround(percent) == diner.foodIndex() * (isTwins() ? 33L : 20L),
                           "a bar does not show the meals counted");
            player.require(diner.isFull() || !buttons().isNextVisible(), "Next came before the last meal");
        }
    }

private:
    void noteCooking(Player& player) {
        auto* popup = findInScene<CookingView>(room());
        // The same game is seen in many turns, but is noted only in the first. With a Weak, a game
        // that has gone is not mistaken for a later one.
        if (popup == nullptr || popup == popup_.get()) return;
        popup_ = popup;
        const bool isNew = cooked_[gameData().getxiangfaLeftisRight()].insert(popup->food()).second;
        player.require(isNew, "a food was cooked twice for one baby");
    }

    Weak<CookingView> popup_;
    std::map<int, std::set<FOOD_TYPE>> cooked_;  // by side
};

void play(Player& player) {
    // Lives outside playLevel because it has to remember the meals from turn to turn.
    Ledger ledger;
    playLevel(player, {.level = 1, .move = [&] { makeMove(player); }, .look = [&] { ledger.check(player); }});
}

const RouteEntry entry("level1", {play});

}  // namespace
}  // namespace babbelwin::feeding
