/*
 * Offers up to three promoted apps beside the buttons that close, quit or open the full page. The
 * cells start hidden behind spinners while the catalogue is polled. Once the list is loaded,
 * getHttp starts a chain in which each cell shown begins the next. Presses are matched by node
 * address, first against the cells and then against the three buttons.
 */
#include "host/catalogue/tui_chu_view.h"

#include "framework/game.h"
#include "host/catalogue/app_view.h"
#include "host/sdk_manager.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr int kPollTag = 1201;
constexpr int kPriority = -10;
constexpr int kMostApps = 3;

constexpr std::string_view kCells = "gengduo";   // more
constexpr std::string_view kPlayButton = "wan";  // play: a part of a cell
constexpr std::string_view kSpinners = "loading_node";
constexpr std::string_view kClose = "close";
constexpr std::string_view kQuit = "tuichu";
constexpr std::string_view kMoreApps = "more_apps";

}  // namespace

void TuiChuView::onRun() {
    addGrayLayer();
    addUI(loadWideLayout("apps/tuichu_heng.csb", ALIGN_CENTER));
    hideAll(part(kCells));
    addSpinners();
    pollCatalogue(kPollTag);
    slideIn();
}

void TuiChuView::addSpinners() {
    const Node& cells = part(kCells);
    Node& spinners = getUINode()->add(create<Node>());
    spinners.setName(kSpinners);
    // With the cells' position and scale, a place among the spinners means the same as one among
    // the cells.
    spinners.setPosition(cells.position());
    spinners.setScale(cells.scaleX());
    for (const Node* cell : cells.children()) {
        Node& spinner = addCellSpinner(spinners);
        // The tag is how addIcon later finds the spinner of a cell, so each cell needs a tag of
        // its own.
        spinner.setTag(cell->tag());
        moveOnto(spinner, *cell);
    }
}

std::optional<int> TuiChuView::touchPriority() const {
    return kPriority;
}

void TuiChuView::onEnter() {
    CatalogueView::onEnter();
    setName(kExitDialogName);
}

void TuiChuView::onExit() {
    // Renamed before the base class takes the dialog down, so that a search for the dialog's name
    // no longer finds one that is leaving.
    setName("removed_tuichu_view");
    CatalogueView::onExit();
}

bool TuiChuView::getHttp() {
    if (!catalogue().tuichuLoaded()) return false;
    fillSuiJiList(catalogue().tuichuList());
    // Starts the chain just once per true result; the later cells are reached from addIcon itself.
    addIcon(0);
    return true;
}

void TuiChuView::addIcon(int iconIndex) {
    const std::vector<Node*> cells = part(kCells).children();
    // Ends the chain after the last cell or the third, whichever comes first: a layout of two
    // cells stops at index 2.
    if (iconIndex >= std::ssize(cells) || iconIndex >= kMostApps) return;
    const int suiJiShu = getSuiJiShu();
    if (suiJiShu < 0) return;
    // The callbacks keep a reference to this list and an index into it, so the list must stay in
    // place, in the same order, while an icon is awaited.
    const PromotedList& list = catalogue().tuichuList();
    const Weak<Node> cell = cells[iconIndex];
    const auto show = [this, cell, &list, suiJiShu, iconIndex] {
        cell->setVisible(true);
        nameCell(*cell, cell->part(kLabel), list.apps[suiJiShu]);
        // Without a picture the cell shows the name alone, and addLateIcon can add the picture
        // afterwards.
        if (list.apps[suiJiShu].image) addPicture(*cell, list.apps[suiJiShu]);
        part(kSpinners).findByTag(cell->tag())->remove();
        addIcon(iconIndex + 1);
    };
    // An app whose icon could not be had gives its cell to another, unless every app left has lost its icon
    // too: then it stays, by its name, as one whose icon is late does.
    const auto without = [this, &list, suiJiShu, iconIndex, show] {
        if (hopefulAppLeft(list)) {
            // The same cell tries again with another app: if app 4 loses its icon in cell 1, app 4
            // is set aside and addIcon(1) draws anew.
            setAside(suiJiShu);
            addIcon(iconIndex);
            return false;
        }
        show();
        return true;
    };
    awaitIcon(list, suiJiShu, kPatientRetry,
              {.show = show, .without = without, .addLateIcon = [cell, &list, suiJiShu] {
                   addPicture(*cell, list.apps[suiJiShu]);
               }});
}

Node* TuiChuView::cellAt(Vec2 point) const {
    for (Node* cell : part(kCells).children()) {
        // The play button is tested by itself, so a press counts for its cell even where the
        // button reaches past the cell's edge.
        if (getIsClickNode(cell, point) || getIsClickNode(cell->find(kPlayButton), point)) return cell;
    }
    return nullptr;
}

bool TuiChuView::onTouchBegan(const Touch& touch) {
    if (!canTouch()) return false;
    setClickNode(cellAt(touch.location));
    if (getClickNode() == nullptr) {
        setClickNode(firstHit({&part(kClose), &part(kQuit), &part(kMoreApps)}, touch.location));
    }
    // True on a miss too, so that a press beside the buttons stays with the dialog.
    return true;
}

// The buttons are not told by their names, because an app may have any name.
void TuiChuView::onTouchEnded(const Touch& /*touch*/) {
    const Node* pressed = getClickNode();
    if (pressed == &part(kClose)) {
        slideOut(windowSize().width);
    } else if (pressed == &part(kQuit)) {
        QuibSDKManager::onExit();
    } else if (pressed == &part(kMoreApps)) {
        AppView::open();
    } else if (pressed != nullptr) {
        openApp(catalogue().tuichuList(), *pressed);
    }
}

}  // namespace babbelwin
