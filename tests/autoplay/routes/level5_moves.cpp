/*
 * Reads the car-trip level through its node tree and turns what it finds into taps and drags, for
 * building the car, packing and driving. The functions keep no state between calls: they look up
 * the current view or work on the one passed in. Dodging chains the driving helpers: find the
 * obstacle ahead, compare heights, wait, then drag the car to another lane. Helpers that use the
 * current step need its view on the screen.
 */
#include "autoplay/routes/level5_moves.h"

#include <algorithm>
#include <cmath>

namespace babbelwin::trip {
namespace {

constexpr double kListSettleSeconds = 0.6;
constexpr double kReactionSeconds = 0.4;
constexpr float kMiddleLane = 295;
constexpr float kLaneWidth = 135;
constexpr float kSafeDistance = 100;

}  // namespace

Node& tray() {
    return findInScene<ZuZhuangCheToolView>()->part("ui/kuang");
}

bool placePiece(Player& player) {
    for (const Node* piece : tray().childrenNamed("cheshen")) {
        for (const Node* outline : currentStep<ZuZhuangCheView>()->silhouettes()) {
            // The shared tag pairs a piece with its outline, and an outline at any other opacity
            // is passed over, so a filled place is not chosen twice.
            if (piece->isVisible() && outline->tag() == piece->tag() &&
                outline->opacity() == OPACITY_SILHOUETTE) {
                player.drag(*piece, *outline);
                return true;
            }
        }
    }
    return false;
}

Vec2 findIcon(Player& player, std::string_view button, int number) {
    const Weak<QuibListView> list = currentStep<ZuZhuangCheView>()->cheListView();
    player.tap(tray().part(button));
    player.wait(kListSettleSeconds);
    // A toddler's finger may have kept the button from working.
    return list && !list->icons().empty() ? middleOf(*list->icons().at(number)) : Vec2{};
}

Node* wantedItem(const WuPinView& packing) {
    const int wanted = packing.part("guizi/bijiben/flag").tag();
    Node* item = packing.part("guizi/wupin").findByTag(wanted);
    // A tag without an item is an error in the level, while an item that is merely hidden gives
    // null.
    if (item == nullptr) throw Error(numbered("the cabinet lacks item ", wanted));
    return item->isVisible() ? item : nullptr;
}

int packedItems(const WuPinView& packing) {
    std::size_t items = 0;
    for (const Node* place : packing.part("kuang").children()) items += place->children().size();
    return static_cast<int>(items);
}

float progress(const KaiCheView& drive) {
    return drive.part<ProgressBar>("jindutiao/jindutiao/LoadingBar").percent();
}

void pressStart(Player& player) {
    const ReadyGo* overlay = findInScene<ReadyGo>();
    if (overlay != nullptr && overlay->button().opacity() == OPACITY_DONE) player.tap(overlay->button());
}

const Node* obstacleAhead(const KaiCheView& drive) {
    for (int tag = 1; tag <= KaiCheView::kObstacles; ++tag) {
        const Node& obstacle = drive.obstacle(tag);
        if (isWithinReach(obstacle) && obstacle.x() > drive.car().box().left()) return &obstacle;
    }
    return nullptr;
}

void steerTo(Player& player, float y) {
    const Node& car = currentStep<KaiCheView>()->car();
    player.drag(car.windowPosition(), car.parent()->toWindow({car.x(), y}));
}

void dodge(Player& player) {
    const KaiCheView& drive = *currentStep<KaiCheView>();
    const Node* obstacle = obstacleAhead(drive);
    // Lanes lie 135 apart, so an obstacle one lane away is beyond the 100 limit and the car stays
    // put.
    if (obstacle == nullptr || std::abs(obstacle->y() - drive.car().y()) > kSafeDistance) return;
    const float lane = obstacle->y();
    // With the obstacle at 295, a car at 300 goes to 430 and a car at exactly 295 goes to 160. An
    // obstacle at 430 sends the car to 295 instead. Both heights are taken before the wait, so the
    // obstacle is not looked at again after it.
    const float otherSide = drive.car().y() > lane ? lane + kLaneWidth : lane - kLaneWidth;
    player.wait(kReactionSeconds);
    steerTo(player, lane == kMiddleLane ? otherSide : kMiddleLane);
}

}  // namespace babbelwin::trip
