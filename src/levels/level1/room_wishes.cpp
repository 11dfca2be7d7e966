// What the babies wish for, the opening of the cooking popups, and what those hand back.
#include <algorithm>

#include "framework/game.h"
#include "levels/level1/cooking/cooking_view.h"
#include "levels/level1/draw.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {

using namespace feeding;

namespace {

constexpr std::size_t kMealsPerTwin = 3;

}  // namespace

std::vector<FOOD_TYPE> Level1View::addRandFood() {
    // Drawing 5 different foods out of 5 gives each food exactly once, in random order.
    return drawDifferent<FOOD_TYPE>(kFoodCount, kFoodCount);
}

std::vector<FOOD_TYPE> Level1View::addRandFood1() {
    return drawDifferent<FOOD_TYPE>(kMealsPerTwin, kFoodCount);
}

// There are only two slices, and they are the left twin's.
std::vector<FOOD_TYPE> Level1View::addRandFood2() {
    // Three foods out of the four that remain without bread. drawDifferent loops until it has
    // enough, so kMealsPerTwin must not exceed 4 here, or it would never return.
    return drawDifferent(kMealsPerTwin, kFoodCount, FOOD_MIANBAO);
}

void Level1View::drawFoodLists() {
    diners_.front().setFoodList(isTwins() ? addRandFood1() : addRandFood());
    if (isTwins()) diners_.back().setFoodList(addRandFood2());
}

void Level1View::onRandXiangFa() {
    for (Diner& diner : diners_) {
        // Each diner may show a new wish, but only a left one is pointed at, so that two hints
        // never compete.
        if (diner.showNewWish() && diner.isLeft()) pointAtWish(diner.wish());
    }
}

void Level1View::pointAtWish(FOOD_TYPE food) const {
    for (const Node* item : thingsIn(kTableItems)) {
        // Bread lies there as two slices with the same tag, and the hint goes to the first. If the
        // raw thing is off the table there is no hint at all.
        if (item->tag() != food || item->opacity() != OPACITY_DONE) continue;
        effects().addInstructHead(*item, HEAD_TOP, HEADMOVE_DOWN);
        return;
    }
}

bool Level1View::isWished(const Node& item) const {
    return std::ranges::any_of(diners_, [&item](const Diner& diner) { return diner.wish() == item.tag(); });
}

// A raw thing is off the table while its food waits to be eaten, so no food is ever cooked twice over.
bool Level1View::startCooking(const Node& item) {
    const auto food = static_cast<FOOD_TYPE>(item.tag());
    // One cooking puts jam on both slices. After that the bread is food to be dragged and must not
    // open the popup again.
    if (food == FOOD_MIANBAO && item.part(kTopping).opacity() != OPACITY_ARMED) return false;
    const auto diner =
        std::ranges::find_if(diners_, [food](const Diner& one) { return one.isHungryFor(food); });
    if (diner == diners_.end()) return false;
    // Stored before the popup opens, since servedDiner reads it to learn whom the finished food is
    // for.
    gameData().setxiangfaLeftisRight(diner->side());
    effects().removeMoveHead();
    effects().removeInstructHead();
    add(createCookingView(food));
    // The room stays closed to touches until the popup calls onCookingClosed.
    canTouch_ = false;
    return true;
}

Diner& Level1View::servedDiner() {
    // Any side but the right one leads to the front diner, FEED_SIDE_NONE included.
    return gameData().getxiangfaLeftisRight() == FEED_SIDE_RIGHT ? diners_.back() : diners_.front();
}

// Puts the cooked food on the table or into its bowl, takes the raw thing out of play, and arms
// the matching targets on the tray of the diner who wished for it.
void Level1View::serveFood(FOOD_TYPE food) {
    Diner& diner = servedDiner();
    diner.hideWish();
    // Has to come before the face is changed, as the only baby has no seat until its first food.
    if (!shuangRenNode_ && !bbZhouMeiNode_) seatOnlyBaby();
    diner.show(Face::Waiting);
    if (const Treat* treat = findRow(kTreats, &Treat::food, food)) {
        putOnTable(treat->item);
        // Besides being hidden, the juice vessel is taken out of OPACITY_DONE, so touchTable
        // ignores it until returnVessel puts it back.
        if (food == FOOD_GUOZHI) tableItem(treat->vessel).setOpacity(OPACITY_ARMED);
        tableItem(treat->vessel).setVisible(false);
        diner.tray().part(treat->item).setOpacity(OPACITY_ARMED);
    } else if (const Bowl* bowl = findRow(kBowls, &Bowl::food, food)) {
        part(bowl->node).setOpacity(OPACITY_DONE);
        part(bowl->content).setOpacity(OPACITY_DONE);
        // The raw thing cannot start another cooking while its bowl is in use. For twins,
        // onSpoonfulChewed brings it back once the bowl is empty.
        tableItem(bowl->raw).setOpacity(OPACITY_ARMED);
        diner.tray().part(bowl->target).setOpacity(OPACITY_ARMED);
    } else {
        // Any food found in neither table is bread, and both slices get their jam and their
        // targets at once.
        for (const Slice& slice : kSlices) {
            tableItem(slice.item).part(kTopping).setOpacity(OPACITY_DONE);
            diner.tray().part(slice.target).setOpacity(OPACITY_ARMED);
        }
    }
}

void Level1View::pointAtFood(FOOD_TYPE food) {
    const Node& tray = servedDiner().tray();
    if (const Treat* treat = findRow(kTreats, &Treat::food, food)) {
        effects().addMoveHead(tableItem(treat->item), tray.part(treat->item));
    } else if (const Bowl* bowl = findRow(kBowls, &Bowl::food, food)) {
        // Food in a bowl needs the spoon first, so the hint leads from the spoon to the bowl and
        // not to the baby.
        effects().addMoveHead(tableItem(kSpoon), part(bowl->middle));
    } else if (const Diner* smeared = smearedDiner()) {
        pointAtSmear(*smeared);  // toast cannot be picked up before that face is clean
    } else {
        effects().addMoveHead(tableItem(kSlices.front().item), tray.part(kSlices.front().target));
    }
}

}  // namespace babbelwin
