// The room's set-up, the babies' arrival, and what each touch is passed on to.
#include "levels/level1/level1_view.h"

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {

using namespace feeding;

namespace {

// Opacity doubles as state throughout the room: a thing at OPACITY_ARMED waits for something, and
// one at OPACITY_DONE is filled or ready for use. Changing an opacity only for its looks would
// therefore change what can be touched or fed.
constexpr std::string_view kBabyHolder = "danren";  // single person, though it holds the twins too
constexpr std::string_view kCupboardPicture = "cg_guizi";
constexpr std::string_view kTissuePicture = "cg_1/zhuozi/zhuozi/cg_zhijsy.png";

}  // namespace

void Level1View::onRun() {
    addUIBg("1_bj.csb");
    Node& room = addUI(QuibReaderManager::getActionNodeFromStudio("1.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    Level1ViewInstance = this;
    // All diners are made here, before any callback holds a reference to one: the second
    // emplace_back may move the first diner in memory.
    diners_.emplace_back(kSeats.front(), room);
    if (isTwins()) diners_.emplace_back(kSeats.back(), room);
    onInitRoom();
}

void Level1View::onInitRoom() {
    gameData().setXiangFa(FOOD_NONE);
    gameData().setXiangFa2(FOOD_NONE);
    gameData().setxiangfaLeftisRight(FEED_SIDE_NONE);
    // A marker shows up only between the two slices of a twin's toast, see onSliceEaten.
    for (const Slice& slice : kSlices) part(slice.marker).setVisible(false);
    for (const Seat& seat : kSeats) {
        part(seat.progress).setVisible(false);
        part(seat.bubble).setOpacity(OPACITY_ARMED);
        // A twin's target is armed only once its food has been cooked for that twin.
        const bool isFree = !isTwins() && seat.side == FEED_SIDE_LEFT;
        for (Node* target : part(seat.name).children())
            target->setOpacity(isFree ? OPACITY_ARMED : OPACITY_INACTIVE);
    }
    // An armed bowl is empty. serveFood fills it by setting it to OPACITY_DONE, which moveSpoon
    // checks before it lets the spoon dip in.
    for (const Bowl& bowl : kBowls) part(bowl.node).setOpacity(OPACITY_ARMED);
    // Each place on the table starts out empty and waits for its thing from the cupboard. The
    // topping has a state of its own: armed means bread without jam, which can be cooked but not
    // dragged.
    for (Node* item : part(kTableItems).children()) {
        item->setOpacity(OPACITY_ARMED);
        if (Node* jam = item->find(kTopping)) jam->setOpacity(OPACITY_ARMED);
    }
}

// Clearing isGuiZi_ switches the touch handlers from stocking the table to cooking and feeding.
// Twins are seated at once, while the only baby is just a crying layout until serveFood calls
// seatOnlyBaby.
void Level1View::onAddBB() {
    isGuiZi_ = false;
    if (isTwins()) {
        shuangRenNode_ = addBabyLayout("shuangren_1.csb");
        for (Diner& diner : diners_) diner.seat(shuangRenNode_->part(diner.sideName()), Face::Crying);
    } else {
        bbKuNode_ = addBabyLayout("1_BBZ_KU.csb");
    }
    addJinDuTiao();
    // The wishes wait until the babies have slid into place, and the lists are drawn first because
    // the wishes are taken from them.
    slideIn(part(kBabyHolder), kOffStageLeft, [this] {
        onPlayEffect("bbku1.mp3");  // the baby cries
        drawFoodLists();
        onRandXiangFa();
    });
}

void Level1View::addJinDuTiao() {
    for (Diner& diner : diners_) diner.showBar();
}

// Swaps the crying layout for the frowning one and seats the diner there. serveFood does this
// once, at the first food, and recognises later foods by bbZhouMeiNode_ being set.
void Level1View::seatOnlyBaby() {
    if (bbKuNode_) bbKuNode_->remove();
    bbZhouMeiNode_ = addBabyLayout("1_BBZ_ZHOUMEI.csb");
    diners_.front().seat(bbZhouMeiNode_->part("shuangren"), Face::Waiting);
}

Node& Level1View::addBabyLayout(std::string_view file) const {
    return part(kBabyHolder).add(QuibReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE));
}

bool Level1View::onTouchBegan(const Touch& touch) {
    if (!canTouch_ || isEveryoneFull()) return false;
    // While the table is being stocked, a touch that misses the cupboard still goes on to the
    // things already on the table.
    return (isGuiZi_ && takeFromCupboard(touch)) || touchTable(touch);
}

bool Level1View::touchTable(const Touch& touch) {
    for (Node* item : thingsIn(kTableItems)) {
        // Only things at OPACITY_DONE react, so an empty place or a raw thing whose food is
        // waiting to be eaten is passed over.
        if (item->opacity() != OPACITY_DONE || !getIsClickNode(*item, touch.location)) continue;
        // Faces are wiped before the next food is begun.
        if (isWished(*item) && (smearedDiner() != nullptr || startCooking(*item))) return false;
        if (beginTableDrag(*item, touch)) return true;
    }
    return false;
}

// Returns whether a drag really began. Things that may not be dragged now, such as a slice without
// jam or the tissue while all faces are clean, give false, and touchTable tries the next item.
bool Level1View::beginTableDrag(Node& item, const Touch& touch) {
    const std::string& name = item.name();
    if (findRow(kTreats, &Treat::item, name) != nullptr) {
        beginDrag(item, touch);
    } else if (findRow(kSlices, &Slice::item, name) != nullptr) {
        if (item.part(kTopping).opacity() == OPACITY_DONE) beginSliceDrag(item, touch);
    } else if (name == kSpoon) {
        beginSpoonDrag(item, touch);
    } else if (name == kTissue && smearedDiner() != nullptr) {
        beginDrag(item, touch, kTissuePicture);
    }
    return isDragging(item);
}

void Level1View::onTouchMoved(const Touch& touch) {
    const Node* dragged = getDropNode();
    // Once the drop has been taken, nothing more is offered until the finger lifts.
    if (dragged == nullptr || isDropTaken()) return;
    const std::string& name = dragged->name();
    // The parent is tested before the name because the slices go by the same names in the cupboard
    // and on the table. By name alone, a slice from the cupboard would be offered to a baby.
    if (dragged->parent() != &part(kTableItems)) {
        placeOnTable(*dragged, touch);
    } else if (const Treat* treat = findRow(kTreats, &Treat::item, name)) {
        offerTreat(*treat, touch.location);
    } else if (const Slice* slice = findRow(kSlices, &Slice::item, name)) {
        offerSlice(*slice, touch.location);
    } else if (name == kSpoon) {
        moveSpoon(touch);
    } else if (name == kTissue) {
        wipe(touch);
    }
    onDropMove(touch);
}

// Moving the finger only decides who gets the food; the eating starts here, when the finger lifts.
// A spoon never takes the drop, since its spoonfuls are fed during the move, so it ends in the
// first branch.
void Level1View::onTouchEnded(const Touch& touch) {
    const Node* dragged = getDropNode();
    if (dragged == nullptr) return;
    const std::string& name = dragged->name();
    if (!isDropTaken()) {
        // Lifting the tissue is what credits a wiped face, not the last rub itself.
        if (name == kTissue) creditMeals();
        onDropEnd(touch);
        return;
    }
    finishDrag();
    if (isGuiZi_) {
        if (isTableStocked()) onAddBB();
    } else if (const Treat* treat = findRow(kTreats, &Treat::item, name)) {
        // fedDiner_ is set by then, since outside the stocking phase a treat or a slice is taken
        // only through acceptFood.
        eatTreat(*fedDiner_, *treat);
    } else if (const Slice* slice = findRow(kSlices, &Slice::item, name)) {
        eatSlice(*fedDiner_, *slice);
    }
}

std::vector<Node*> Level1View::thingsIn(std::string_view path) const {
    std::vector<Node*> things = part(path).children();
    std::erase_if(things, [](const Node* node) {
        return node->name() == kShadowName || node->name() == kCupboardPicture;
    });
    return things;
}

void Level1View::putOnTable(std::string_view name) const {
    // Both are needed: serveFood hides a vessel but only dims a raw thing to OPACITY_ARMED, and
    // this brings back either.
    tableItem(name).setOpacity(OPACITY_DONE);
    tableItem(name).setVisible(true);
}

}  // namespace babbelwin
