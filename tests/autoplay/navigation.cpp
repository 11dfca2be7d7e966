/*
 * Finds the way between the screens and frames the play of a level. The ways to the map, to a
 * level and through it run on playUntil, which tests a goal and makes one small move in turn, so a
 * move reads the screen afresh and may do nothing while the game is busy. playLevel starts with
 * goToLevel, which itself goes by the map, takes turns until the map scene is back, and ends with
 * goToMap. An open popup is dealt with before the way is followed further.
 */
#include "autoplay/navigation.h"

#include "autoplay/toddler.h"

namespace babbelwin {
namespace {

constexpr double kGlanceSeconds = 0.1;
constexpr double kMenuFoldSeconds = 0.5;
constexpr double kRewardSeconds = 0.6;
constexpr int kOneInHowManyTurnsMischief = 3;

bool isOn(CURRENTSCENE scene) {
    return screens().getCurrentScene() == scene && currentView() != nullptr && !isCurtainDown();
}

bool hasChosenBabies(const Player& player) {
    return gameData().getXuanZeType() == (player.options().twins ? XUANZE_TWINS : XUANZE_ONE_BABY);
}

bool pressNext(Player& player) {
    return player.tapIfThere(&buttons().button("next"));
}

// A map that has been tapped is on its way to a level, and takes no more touches.
bool isMapReady(const Player& player) {
    return isOn(SCENE_MAP) && currentView()->as<QuibBaseView>().getClickNode() == nullptr &&
           hasChosenBabies(player) && !buttons().isNextUnderWay() && !buttons().isMenuOpen();
}

void chooseBabies(Player& player) {
    // Next counts only once the choice fits the options. Until then, or while Next is out of
    // reach, the baby is tapped.
    if (hasChosenBabies(player) && pressNext(player)) return;
    player.tapIfThere(&currentView()->part(player.options().twins ? "bb2" : "bb"));
}

void moveTowardMap(Player& player) {
    if (isCurtainDown() || buttons().isNextUnderWay()) return;
    // An open menu is folded before the scene is looked at. If its button is out of reach, the
    // scene decides after all.
    if (buttons().isMenuOpen() && player.tapIfThere(&buttons().button("set_off"))) {
        player.wait(kMenuFoldSeconds);
        return;
    }
    switch (screens().getCurrentScene()) {
        case SCENE_NONE:
        case SCENE_LOGO:
            break;
        case SCENE_HOME:
            player.tapIfThere(&currentView()->part("start"));
            break;
        case SCENE_CHOOSE:
            chooseBabies(player);
            break;
        case SCENE_MAP:
            // A map with the wrong choice of babies is left for home, where later moves press
            // start and choose again. With the right choice nothing is pressed, and the map gets
            // time to become ready.
            if (!hasChosenBabies(player)) pressMenuButton(player, "home");
            break;
        default:
            pressMenuButton(player, "map");
    }
}

void takeTurn(Player& player, const LevelPlan& plan) {
    if (plan.look) plan.look();
    if (closePopup(player) || buttons().isNextUnderWay()) return;
    if (!buttons().isNextVisible()) {
        plan.move();
        return;
    }
    // Fingers left down by earlier moves are lifted first, so that none of them is still holding
    // something when Next is tapped.
    player.releaseAll();
    player.wait(kRewardSeconds);
    player.shot(numbered("level", plan.level, "-next"));
    pressNext(player);
}

}  // namespace

void playUntil(Player& player, const std::string& goalName, const std::function<bool()>& goal,
               const std::function<void()>& move, double limitSeconds) {
    // The limit is in game time and is tested between moves, so a move begun within it may still
    // run past it.
    const double end = player.seconds() + limitSeconds;
    while (!goal()) {
        const double before = player.seconds();
        if (before > end) player.giveUp("stuck on the way to " + goalName);
        move();
        // The clock advances only by steps. Without this wait, a move that did nothing would leave
        // the game standing still, and neither the goal nor the limit would ever come.
        if (player.seconds() == before) player.wait(kGlanceSeconds);
    }
}

void pressMenuButton(Player& player, std::string_view name) {
    if (!buttons().isMenuOpen()) player.tapIfThere(&buttons().button("set_on"));
    player.wait(kMenuFoldSeconds);
    // Asked again because the first tap may not have opened the menu. Then nothing is pressed, and
    // a caller that repeats its move tries anew.
    if (buttons().isMenuOpen()) player.tapIfThere(&buttons().button(name));
}

void goToMap(Player& player) {
    player.releaseAll();
    // Starts as true so that at least one move has looked for a popup before the map counts as
    // reached: isMapReady does not ask about popups.
    bool wasBlocked = true;
    const auto move = [&] {
        wasBlocked = closePopup(player);
        if (!wasBlocked && !isMapReady(player)) moveTowardMap(player);
    };
    playUntil(
        player, "the map", [&] { return !wasBlocked && isMapReady(player); }, move);
}

void goToLevel(Player& player, int level) {
    goToMap(player);
    const auto scene = static_cast<CURRENTSCENE>(SCENE_MAP + level);
    const auto move = [&] {
        // Once the level has been tapped, the map's click node makes isMapReady false, so the
        // level is not tapped again while the map is leaving.
        if (isMapReady(player) && !closePopup(player))
            player.tapIfThere(currentView()->part("step").findByTag(level));
    };
    playUntil(
        player, numbered("level ", level), [&] { return isOn(scene); }, move);
}

void playLevel(Player& player, const LevelPlan& plan) {
    goToLevel(player, plan.level);
    Toddler toddler(player, Toddler::Range::OffTheMenu);
    // This looks at the scene alone, perhaps with the curtain still down. The goToMap after the
    // loop waits for the rest.
    const auto hasEnded = [] { return screens().getCurrentScene() == SCENE_MAP; };
    const auto turn = [&] {
        takeTurn(player, plan);
        if (!player.options().mischief) return;
        toddler.tire();
        if (player.random().below(kOneInHowManyTurnsMischief) == 0) toddler.misbehave();
    };
    playUntil(player, numbered("the end of level ", plan.level), hasEnded, turn, plan.limitSeconds);
    goToMap(player);
    player.require(!effects().hasDragCopy(), "a dragged copy outlived the level");
    player.require(player.game().sounds().loops().empty(), "a looping sound outlived the level");
}

}  // namespace babbelwin
