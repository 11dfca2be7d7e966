/*
 * Lays the playground's background, covers it with a page that is turned away, and hands over to
 * onIntroEnd once introSeconds() have passed.
 */
#include "levels/level2/playground_view.h"

#include "engine/render/grid_node.h"
#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr std::string_view kPagePicture = "cg_beijing/cg_kaichang.jpg";  // background, opening
constexpr int kPageColumns = 15;
constexpr int kPageRows = 10;

}  // namespace

void PlaygroundView::onRun() {
    addUIBg("2_bj.csb");
    GridNode& grid = add(create<GridNode>());
    Sprite& page = grid.add(create<Sprite>(kPagePicture));
    page.setPosition(windowSize().middle());
    page.setScale(QuibScreenManager::getScreenBigScale());
    grid.run(pageTurn(kPageTurnSeconds, kPageColumns, kPageRows));
    // With the default of 1.5 seconds the page is removed halfway through its 3-second turn. A
    // view that returns kPageTurnSeconds waits for the whole turn.
    grid.after(introSeconds(), [this, &grid] {
        grid.remove();
        onIntroEnd();
    });
}

Ref<Node> PlaygroundView::liveLayout(std::string_view file) {
    return QuibReaderManager::getActionNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL);
}

Ref<Node> PlaygroundView::stillLayout(std::string_view file) {
    return QuibReaderManager::getNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL);
}

}  // namespace babbelwin
