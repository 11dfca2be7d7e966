#include "screens/trophy_view.h"

#include <algorithm>
#include <cmath>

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

// Where a drag in this window could have left the trophy: inside the window by half its size. A stored place
// lost its fractions, so it may lie up to one unit beyond.
Vec2 keptInWindow(const Node& trophy, Vec2 place) {
    const Vec2 half = trophy.size().middle();
    const Vec2 low = trophy.toParentSpace({}) + half;
    const Vec2 high = trophy.toParentSpace({windowSize().width, windowSize().height}) - half;
    return {std::min(std::max(place.x, low.x), high.x), std::min(std::max(place.y, low.y), high.y)};
}

constexpr float kTruncated = 1;

// The room is fitted inside the window, so a window of another shape shows more of the room beside or above
// the design, and a place dropped there in a wide window may lie outside a narrow one.
bool isShownInThisWindow(const Node& trophy, Vec2 place) {
    const Vec2 kept = keptInWindow(trophy, place);
    return std::abs(kept.x - place.x) <= kTruncated && std::abs(kept.y - place.y) <= kTruncated;
}

// A trophy with no place stored stands on its shelf, and that place is stored; the first trophy also shows
// how to drag it. A trophy stored where this window does not show it stands on its shelf too, with no hint:
// that place is the child's, and waits in the store for a window that shows it, until the child drags the
// trophy again.
void restorePlace(Node& trophy) {
    const TROPHY_TYPE record = recordOf(trophy);
    if (record.x == 0 && record.y == 0) {
        if (record.id == kHintedTrophy) effects().addMoveHead(trophy, windowSize().middle());
        storePlace(trophy);
        return;
    }
    const Vec2 stored{static_cast<float>(record.x), static_cast<float>(record.y)};
    if (isShownInThisWindow(trophy, stored)) trophy.setPosition(stored);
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
