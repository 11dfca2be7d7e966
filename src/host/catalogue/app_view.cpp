/*
 * Fills a scrolling page of promoted apps one cell at a time. A poll repeats `getHttp` until both
 * lists have loaded; then `addXin` walks the strip, and when that ends `addGengDuoCeng` and
 * `addGengDuoIcon` walk the rows. Each cell carries the next step as a callback, which `showIcon`
 * runs, so only one cell holds up the fill at a time and one spinner serves them all. A touch
 * belongs either to the close button or to the page, where it scrolls or, if it ends near its
 * start, opens an app.
 */
#include "host/catalogue/app_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "framework/game.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr std::string_view kName = "app_view";
constexpr int kPollTag = 1200;
// The exit dialog's lies between them.
constexpr int kUsualPriority = -9;
constexpr int kOverDialogPriority = -11;

constexpr std::string_view kStrip = "gundong/xin";  // gundong: scrolling
constexpr std::string_view kRows = "gundong/gengduo";
constexpr std::string_view kRowCells = "gengduo";
constexpr int kCellsInRow = 6;
// Before scaling: both the height of the page and the place of a row multiply it by the scale of
// the cells.
constexpr float kRowPitch = 260;
constexpr float kRoomBelowRows = 20;

// The first page of a run waits for its slide and brings its icons one by one; later ones are full at once.
constexpr float kFirstPageWait = 0.5F;
constexpr float kFirstPageIconGap = 0.01F;
constexpr float kLaterPageRowsWait = 0.33F;
constexpr float kRowGap = 0.08F;
// How long a page waits for icons in all, at most: each cell's wait for its icon is its share of this, and a
// second at most. Cells that are shown without their icons take them when they come.
constexpr double kPagePatience = 30;

// The cells of the strip that are marked as new; the catalogue chooses a row for the run.
constexpr std::array<std::array<int, 4>, AppManager::kBadgeRows> kNewBadgeTable{
    {{1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11}, {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}}};
constexpr Vec2 kBadgePlace{0.95F, 0.95F};

constexpr float kTapSlop = 20;
constexpr float kSquashSeconds = 0.1F;
constexpr Vec2 kSquashWide{1.1F, 0.7F};
constexpr Vec2 kSquashTall{0.9F, 1.1F};
constexpr float kUntilSlideOut = 0.3F;

bool holds(const auto& indices, int index) {
    return std::ranges::find(indices, index) != indices.end();
}

}  // namespace

void AppView::onRun() {
    addUIBg(loadWideLayout("apps/apps_bj_heng.csb", ALIGN_CENTER, SCALE_BIG));
    addPage();
    closeNode_ = add(loadWideLayout("apps/apps_heng_close.csb", ALIGN_LEFT_TOP));
    closeNode_->setX(closeNode_->x() + safeInset());
    // After `addPage`, as the spinner is added to the UI node that it sets.
    spinner_ = addRovingSpinner(*part(kStrip).children().at(0));
    if (catalogue().getisFirst()) {
        spinner_->setVisible(false);
        after(kFirstPageWait, [this] {
            spinner_->setVisible(true);
            pollCatalogue(kPollTag);
        });
    } else {
        // With the lists and the icons already there, this call fills the whole strip before the
        // slide begins.
        pollCatalogue(kPollTag);
    }
    slideIn();
}

void AppView::addPage() {
    scrollView_ = add(create<ScrollView>(windowSize(), Axis::Vertical));
    scrollView_->setName("scroll_view");
    scrollView_->setBounces(false);
    setUINode(&scrollView_->content().add(loadWideLayout("apps/apps_heng.csb", ALIGN_TOP_CENTER)));
    // The button in use is `closeNode_`, which lies outside the scrolled content and so stays in
    // its corner.
    for (Node* close : getUINode()->childrenNamed("close")) close->setVisible(false);
    hideAll(part(kStrip));
}

std::optional<int> AppView::touchPriority() const {
    // A page opened over another one, or over the exit dialog, takes the priority on the far side
    // of the dialog's.
    const bool overAnother = parent()->find(kName) != nullptr || parent()->find(kExitDialogName) != nullptr;
    return overAnother ? kOverDialogPriority : kUsualPriority;
}

void AppView::onEnter() {
    CatalogueView::onEnter();
    setName(kName);  // only now, or it would take itself for another page
}

void AppView::onExit() {
    // Not before the page leaves: `addXin` and `showIcon` read the flag at each step, and the
    // first page must keep its pace to the last cell.
    catalogue().setisFirst(false);
    // `touchPriority` looks for the name, so a page that has left must not be found by it.
    setName("removed_app_view");
    CatalogueView::onExit();
}

bool AppView::getHttp() {
    if (!catalogue().huobaoLoaded()) return false;
    // The popular list alone settles the height. Once only, although the poll may come back here
    // many times, because the layout is moved relative to where it stands.
    if (std::exchange(needLayout_, false)) makeRoomForRows();
    if (!catalogue().xinLoaded()) return false;
    const auto newApps =
        std::min(std::ssize(part(kStrip).children()), std::ssize(catalogue().xinList().apps));
    const auto cells = static_cast<double>(newApps + catalogue().huobaoList().size());
    // With 60 cells each waits 30 / 60 = 0.5 s at most; with 20 the share would be 1.5 s and is
    // cut to 1 s. The lower bound of 1 keeps empty lists from dividing by zero.
    iconPatience_ = std::min(kIconPatience, kPagePatience / std::max(cells, 1.0));
    addXin(0);
    return true;
}

void AppView::makeRoomForRows() {
    // Rounded up: 12 apps make (12 + 5) / 6 = 2 rows, 13 make 3, and none make none.
    gengDuoCount_ = (catalogue().huobaoList().size() + kCellsInRow - 1) / kCellsInRow;
    Node& end = part("end");
    end.setY(part(kRows).y() - kRowPitch * part(kStrip).scaleX() * static_cast<float>(gengDuoCount_));
    canScroll_ = end.y() < 0;

    const Size window = windowSize();
    const float height = window.height - toLocal(end.windowPosition()).y + kRoomBelowRows;
    scrollView_->setContentSize({window.width, height});
    // The layout rises by what the content has gained, to stay at its top. In a window 640 high,
    // an end at y = -500 gives a height of 640 + 500 + 20 = 1160, so it rises by 520. This counts
    // on the content having been as high as the window until now.
    getUINode()->setY(getUINode()->y() + height - window.height);
    scrollView_->setOffset(scrollView_->minOffset());
}

void AppView::addXin(int xinIndex) {
    const PromotedList& list = catalogue().xinList();
    const std::vector<Node*> cells = part(kStrip).children();
    // Whichever runs out first ends the strip. Cells left over stay hidden, and an empty list goes
    // straight on to the rows.
    if (xinIndex >= std::ssize(cells) || xinIndex >= list.size()) {
        after(catalogue().getisFirst() ? 0 : kLaterPageRowsWait, [this] { addGengDuoCeng(0); });
        return;
    }
    // The table counts cells from 0, so its first row marks the second, fifth, seventh and
    // twelfth.
    const bool badged = holds(kNewBadgeTable.at(catalogue().badgeRow()), xinIndex);
    addIcon({cells[xinIndex], list, xinIndex, badged, [this, xinIndex] { addXin(xinIndex + 1); }});
}

void AppView::addGengDuoCeng(int row) {
    // The end of the whole fill; with no popular apps it is reached at once.
    if (row == gengDuoCount_) return;
    Node& tier = part(kRows).add(
        QuibReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb", ALIGN_NONE, SCALE_NONE));
    const Node& cells = tier.part(kRowCells);
    hideAll(cells);
    // `addGengDuoIcon` finds the row again by this tag.
    tier.setTag(row);
    tier.setPosition({0, cells.scaleY() * -kRowPitch * static_cast<float>(row)});
    addGengDuoIcon(row, 0);
}

void AppView::addGengDuoIcon(int gengDuoCeng, int gengDuoIndex) {
    const PromotedList& list = catalogue().huobaoList();
    const std::vector<Node*> cells = part(kRows).findByTag(gengDuoCeng)->part(kRowCells).children();
    // The place in the whole list: the third cell of the third row is 2 * 6 + 2 = 14.
    const int index = gengDuoCeng * kCellsInRow + gengDuoIndex;
    if (gengDuoIndex >= std::ssize(cells) || index >= list.size()) {
        after(kRowGap, [this, gengDuoCeng] { addGengDuoCeng(gengDuoCeng + 1); });
        return;
    }
    const bool badged = holds(catalogue().Bottom_New(), index);
    addIcon({cells[gengDuoIndex], list, index, badged,
             [this, gengDuoCeng, gengDuoIndex] { addGengDuoIcon(gengDuoCeng, gengDuoIndex + 1); }});
}

void AppView::addIcon(const Slot& slot) {
    const APP_TYPE& app = slot.list.apps[slot.index];
    nameCell(*slot.cell, slot.cell->part(kLabel), app);
    const bool fresh = app.image != nullptr;
    if (!fresh) moveOnto(*spinner_, slot.cell->part(kFrame));
    // The slot is a temporary of the caller, so the closures that outlive this call hold copies of
    // it. Its list remains a reference to the catalogue's own.
    const auto show = [this, slot, fresh] { showIcon(slot, fresh); };
    const auto without = [show] {
        show();
        return true;
    };
    // The page fades in an icon that comes late, as it does every icon that it waited for.
    const auto addLateIcon = [slot] {
        fadeIn(addPicture(slot.cell->part(kFrame), slot.list.apps[slot.index]));
    };
    awaitIcon(slot.list, slot.index, kEagerRetry, {show, without, addLateIcon}, iconPatience_);
}

// An app whose icon is slow to come, or could not be had, keeps its place, with its name in an empty frame.
void AppView::showIcon(const Slot& slot, bool fresh) {
    Node& cell = *slot.cell;
    const APP_TYPE& app = slot.list.apps[slot.index];
    Node* picture = app.image ? &addPicture(cell.part(kFrame), app) : nullptr;
    cell.setVisible(true);
    // Also for an icon that was there from the start, as the spinner has stood on the first cell
    // since `onRun`.
    spinner_->setVisible(false);
    const bool isFirst = catalogue().getisFirst();
    if (isFirst || !fresh) {
        if (picture != nullptr) fadeIn(*picture);
        fadeIn(cell.part(kLabel));
    }
    if (slot.badged) cell.add(create<Sprite>("apps/more_new.png")).setPosition(cell.size().at(kBadgePlace));
    if (isFirst) {
        after(kFirstPageIconGap, slot.next);
    } else {
        // Called directly, so that neighbouring cells whose icons are there are all filled in the
        // same frame.
        slot.next();
    }
}

bool AppView::onTouchBegan(const Touch& touch) {
    if (!canTouch()) return false;
    if (Node& close = closeNode_->part("close"); getIsClickNode(close, touch.location)) {
        setClickNode(&close);
    } else {
        scrollView_->onTouchBegan(touch);
        // The click node records whose touch this is: the UI node stands for the page, and
        // `onTouchMoved` and `onTouchEnded` go by it.
        setClickNode(getUINode());
    }
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == getUINode() && canScroll_) scrollView_->onTouchMoved(touch);
}

void AppView::onTouchWithdrawn(const Touch& touch) {
    CatalogueView::onTouchWithdrawn(touch);
    scrollView_->onTouchCancelled(touch);
}

void AppView::onTouchEnded(const Touch& touch) {
    if (getClickNode() != getUINode()) {
        onClose(*getClickNode());
        return;
    }
    scrollView_->onTouchEnded(touch);
    // Only start and end are compared: a touch that wanders off and returns to within 20 on both
    // axes is still a tap.
    const Vec2 travel = touch.location - touch.start;
    if (std::abs(travel.x) <= kTapSlop && std::abs(travel.y) <= kTapSlop) onTap(touch.location);
}

void AppView::onTap(Vec2 point) const {
    const auto opens = [point](const PromotedList& list, const Node& cells) {
        const Node* cell = firstHit(cells.children(), point);
        return cell != nullptr && openApp(list, *cell);
    };
    // The strip comes first, and the rows are tried only if it opened nothing.
    if (opens(catalogue().xinList(), part(kStrip))) return;
    for (const Node* row : part(kRows).children()) {
        if (opens(catalogue().huobaoList(), row->part(kRowCells))) return;
    }
}

void AppView::onClose(Node& button) {
    button.run(squash(kSquashSeconds, kSquashWide, kSquashTall, {button.scaleX(), button.scaleY()}));
    // Out to the left, where it came in. The wait lets the squash be seen, while touches are
    // refused from now on.
    slideOut(-windowSize().width, kUntilSlideOut);
}

}  // namespace babbelwin
