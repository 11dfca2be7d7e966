/*
 * Shows a popup of popular apps drawn at random, with the screen beneath it paused. Once the
 * popular list has loaded, `getHttp` fills the pool of indices and `addIcon` goes from cell to
 * cell, each step started by the callbacks of the one before. A touch only notes what it pressed
 * as it begins and acts as it ends; closing resumes the screen once the popup has slid out.
 */
#include "host/catalogue/cai_ni_xi_huan_view.h"

#include "framework/game.h"
#include "host/catalogue/app_view.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr int kPollTag = 1202;

constexpr std::string_view kCells = "bg/kuang_root";
constexpr std::string_view kMore = "bg/btn_more";
constexpr std::string_view kClose = "bg/btn_close";

void game_pause(Node& node) {
    node.pause();
    for (Node* child : node.children()) game_pause(*child);
}

void game_resume(Node& node) {
    node.resume();
    for (Node* child : node.children()) game_resume(*child);
}

// Asks for the current screen anew instead of keeping the one that was paused, and does nothing if
// there is none.
void resumeScreen() {
    if (Node* screen = QuibMainLayer::getInstance().getUINode()) game_resume(*screen);
}

}  // namespace

void CaiNiXiHuanView::onRun() {
    setName("cai_view");
    if (Node* screen = QuibMainLayer::getInstance().getUINode()) game_pause(*screen);
    addGrayLayer();
    addUI(loadWideLayout("apps/app_zhanshi_heng.csb", ALIGN_CENTER));  // zhanshi: display
    // The spinner hangs on the UI node, not in a cell, so hiding the cells next does not hide it.
    spinner_ = addRovingSpinner(*part(kCells).children().at(0));
    hideAll(part(kCells));
    pollCatalogue(kPollTag);
    slideIn();
}

bool CaiNiXiHuanView::getHttp() {
    if (!catalogue().huobaoLoaded()) return false;
    fillSuiJiList(catalogue().huobaoList());
    addIcon(0);
    return true;
}

void CaiNiXiHuanView::addIcon(int iconIndex) {
    const std::vector<Node*> cells = part(kCells).children();
    if (iconIndex >= std::ssize(cells)) return;
    const int suiJiShu = getSuiJiShu();
    // Fewer apps than cells: the remaining cells stay hidden.
    if (suiJiShu < 0) return;
    const PromotedList& list = catalogue().huobaoList();
    const Weak<Node> cell = cells[iconIndex];
    cell->setVisible(true);
    nameCell(*cell, cell->part(kLabel), list.apps[suiJiShu], kShortName);
    moveOnto(*spinner_, cell->part(kFrame));
    const auto show = [this, cell, &list, suiJiShu, iconIndex] {
        spinner_->setVisible(false);
        if (list.apps[suiJiShu].image) addPicture(cell->part(kFrame), list.apps[suiJiShu]);
        addIcon(iconIndex + 1);
    };
    // An app whose icon could not be had gives its cell to another, unless every app left has lost its icon
    // too: then it stays, by its name, as one whose icon is late does.
    const auto without = [this, cell, &list, suiJiShu, iconIndex, show] {
        // This app has left the pool already, so only the others count.
        if (!hopefulAppLeft(list)) {
            show();
            return true;
        }
        // If cell 2 drew app 7, then 7 goes to the end of the queue and cell 2 draws again. Each
        // round takes one from the pool, so this ends. The false below tells the wait that 7 no
        // longer has this cell.
        setAside(suiJiShu);
        cell->setVisible(false);
        spinner_->setVisible(false);
        addIcon(iconIndex);
        return false;
    };
    awaitIcon(list, suiJiShu, kEagerRetry,
              {.show = show, .without = without, .addLateIcon = [cell, &list, suiJiShu] {
                   addPicture(cell->part(kFrame), list.apps[suiJiShu]);
               }});
}

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch) {
    if (!canTouch()) return false;
    std::vector<Node*> targets = part(kCells).children();
    targets.insert(targets.end(), {&part(kMore), &part(kClose)});
    // Null if nothing was hit, and then the end of the touch does nothing.
    setClickNode(firstHit(targets, touch.location));
    return true;
}

void CaiNiXiHuanView::onTouchEnded(const Touch& /*touch*/) {
    const Node* pressed = getClickNode();
    if (pressed == &part(kClose)) {
        slideOut(windowSize().width, 0, resumeScreen);
    } else if (pressed == &part(kMore)) {
        AppView::open();
    } else if (pressed != nullptr) {
        openApp(catalogue().huobaoList(), *pressed);
    }
}

}  // namespace babbelwin
