#include "screens/trophy_view.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/host_rules.h"
#include "framework/game.h"
#include "framework/state/records.h"

namespace babbelwin {
namespace {

constexpr int kHintedTrophy = 1;

TROPHY_TYPE recordOf(const Node& trophy) {
    return TrophyManager::getInstance().getTrophy(trophy.tag());
}

void storePlace(const Node& trophy) {
    TrophyManager::getInstance().changeTrophyPosition(trophy.tag(), static_cast<int>(trophy.x()),
                                                      static_cast<int>(trophy.y()));
}

// The room is fitted inside the window, so a window of another shape shows more of the room beside or above
// the design. A stored place beyond what the widest and the tallest window that the game allows can show was
// never a drop, and is read as no place: the trophy goes back to where it can be seen and dragged.
bool canBeInAWindow(const TROPHY_TYPE& record) {
    // The widest window is as high as the design and so shows its height times this across; the tallest one,
    // its width times this up.
    constexpr float kMostStretch = static_cast<float>(kLongestWindowSide) / kShortestWindowSide;
    constexpr Vec2 kMiddle = kDesignSize.middle();
    constexpr Vec2 kReach{kDesignSize.height * kMostStretch / 2, kDesignSize.width * kMostStretch / 2};
    return std::abs(static_cast<float>(record.x) - kMiddle.x) <= kReach.x &&
           std::abs(static_cast<float>(record.y) - kMiddle.y) <= kReach.y;
}

bool hasPlace(const TROPHY_TYPE& record) {
    return (record.x != 0 || record.y != 0) && canBeInAWindow(record);
}

void restorePlace(Node& trophy) {
    const TROPHY_TYPE record = recordOf(trophy);
    if (hasPlace(record)) {
        trophy.setPosition({static_cast<float>(record.x), static_cast<float>(record.y)});
        return;
    }
    if (record.id == kHintedTrophy) effects().addMoveHead(trophy, windowSize().middle());
    storePlace(trophy);
}

Vec2 keptInWindow(const Node& trophy, Vec2 place) {
    const Vec2 half = trophy.size().middle();
    const Vec2 low = trophy.toParentSpace({}) + half;
    const Vec2 high = trophy.toParentSpace({windowSize().width, windowSize().height}) - half;
    return {std::min(std::max(place.x, low.x), high.x), std::min(std::max(place.y, low.y), high.y)};
}

}  // namespace

void TrophyView::onRun() {
    addUIBg("jiangbei_bj.csb");
    addUI(QuibReaderManager::getNodeFromStudio("jiangbei.csb", ALIGN_CENTER, SCALE_SMALL));
    showOpenTrophy();
    for (Node* trophy : wonTrophies()) restorePlace(*trophy);
}

void TrophyView::showOpenTrophy() {
    for (Node* trophy : getUINode()->childrenNamed("jiangbei")) {
        trophy->setVisible(recordOf(*trophy).open);
        if (trophy->tag() == TrophyManager::getInstance().getNewOpenTrophy()) {
            effects().addParticle(kLittleStars, *trophy);
            sound().onPlayEffect(kChimeSound);
        }
    }
    for (Node* placeholder : getUINode()->childrenNamed("jiangbeihui")) {
        placeholder->setVisible(!recordOf(*placeholder).open);
    }
}

std::vector<Node*> TrophyView::wonTrophies() const {
    std::vector<Node*> trophies = getUINode()->childrenNamed("jiangbei");
    std::erase_if(trophies, [](const Node* trophy) { return !recordOf(*trophy).open; });
    return trophies;
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch.location;
    setClickNode(firstHit(wonTrophies(), touch.location));
    if (getClickNode() == nullptr) return false;
    effects().removeMoveHead();
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* trophy = getClickNode();
    if (trophy == nullptr) return;
    const Vec2 way = trophy->toParentSpace(touch.location) - trophy->toParentSpace(lastTouch_);
    trophy->setPosition(keptInWindow(*trophy, trophy->position() + way));
    lastTouch_ = touch.location;
}

void TrophyView::onTouchEnded(const Touch& /*touch*/) {
    if (const Node* trophy = getClickNode()) storePlace(*trophy);
}

}  // namespace babbelwin
