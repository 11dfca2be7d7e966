/*
 * Runs the tray of the car-building step in two phases: pieces are dragged onto their outlines,
 * and once no outline waits, three buttons appear that open the part lists. A move fills an
 * outline as soon as the finger is over one with the piece's tag, and the release then closes the
 * drag. The outlines' opacity is the shared record of progress, reached through the step's static
 * instance.
 */
#include "levels/level5/zu_zhuang_che_tool_view.h"

#include <algorithm>
#include <array>

#include "framework/game.h"
#include "levels/common/sounds.h"
#include "levels/level5/zu_zhuang_che_view.h"

namespace babbelwin {
namespace {

constexpr std::string_view kPiece = "cheshen";  // car body
constexpr float kFilledScale = 1.2F;
constexpr float kFilledSeconds = 0.3F;

struct ListButton {
    std::string_view name;
    CHE_LIST list;
};

constexpr std::array<ListButton, 3> kListButtons{
    {{"luntai", CHE_LUNTAI}, {"cheshen_", CHE_CHESHEN}, {"zhuangshi", CHE_ZHUANGSHI}}};

// The step sets this pointer after it has added the tray, so onRun() must not count on it.
ZuZhuangCheView& step() {
    return *ZuZhuangCheView::ZuZhuangCheViewInstance;
}

bool isWaiting(const Node* silhouette) {
    return silhouette->opacity() == OPACITY_SILHOUETTE;
}

}  // namespace

void ZuZhuangCheToolView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("5_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X));
    setButtonsVisible(false);
}

void ZuZhuangCheToolView::setButtonsVisible(bool visible) const {
    for (const ListButton& button : kListButtons) tray().part(button.name).setVisible(visible);
}

bool ZuZhuangCheToolView::onTouchBegan(const Touch& touch) {
    if (Node* piece = firstHit(tray().childrenNamed(kPiece), touch.location)) {
        beginDrag(*piece, touch);
        return true;
    }
    pressButtons(touch.location);
    return false;
}

void ZuZhuangCheToolView::pressButtons(Vec2 point) const {
    for (const ListButton& button : kListButtons) {
        if (getIsClickNode(tray().part(button.name), point)) step().cheListView().onAddList(button.list);
    }
}

void ZuZhuangCheToolView::onTouchMoved(const Touch& touch) {
    const Node* piece = getDropNode();
    if (piece == nullptr || isDropTaken()) return;
    for (Node* silhouette : step().silhouettes()) {
        // The opacity test keeps a filled outline from being filled twice; the tag test pairs a
        // piece with its own outline.
        const bool fits = isWaiting(silhouette) && silhouette->tag() == piece->tag();
        if (fits && getIsClickNode(silhouette, touch.location)) fill(*silhouette);
    }
    onDropMove(touch);
}

void ZuZhuangCheToolView::fill(Node& silhouette) {
    silhouette.setOpacity(OPACITY_DONE);
    onPlayEffect(kDropSound);
    // The outline swells to 1.2 and settles back at 1, and the particles follow after 0.6 seconds.
    silhouette.run(sequence({scaleTo(kFilledSeconds, kFilledScale), scaleTo(kFilledSeconds, 1),
                             call([&silhouette] { QuibEffectManager::addFinishedPar(silhouette); })}));
    // The dragged piece disappears here, but the drag stays open until onTouchEnded() calls
    // finishDrag().
    getDropingView()->setVisible(false);
}

void ZuZhuangCheToolView::onTouchEnded(const Touch& touch) {
    if (getDropNode() == nullptr) return;
    if (!isDropTaken()) {
        onDropEnd(touch);
        return;
    }
    // Checked at the release, so the buttons come when the finger lifts from the last piece, not
    // when that piece lands.
    if (std::ranges::none_of(step().silhouettes(), isWaiting)) setButtonsVisible(true);
    finishDrag();
}

}  // namespace babbelwin
