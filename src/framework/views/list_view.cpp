#include "framework/views/list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/state/records.h"

namespace babbelwin {
namespace {

constexpr std::string_view kArea = "quyu";
constexpr float kLeastCellLength = 100;
constexpr float kDragOutDistance = 60;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSlideOutWait = 0.1F;
constexpr float kPreviewSeconds = 0.5F;
constexpr int kLeaveToTheLeft = 1;

}  // namespace

void QuibListView::onEnter() {
    QuibDropView::onEnter();
    homePosition_ = getUINode()->position();
}

void QuibListView::addIconView(std::vector<Ref<QuibListIconView>> icons, LIST_DIRECTION direction) {
    if (tableView_) tableView_->remove();
    icons_ = std::move(icons);
    direction_ = direction;
    Node& area = part(kArea);
    tableView_ =
        area.add(create<TableView>(area.size(), isVertical() ? Axis::Vertical : Axis::Horizontal, *this));
    area.setScale(1 / getUINode()->scale());
    tableView_->setScale(getUINode()->scale());
}

void QuibListView::onListVisible(bool visible, int mode) {
    if (!tableView_) return;
    Node& strip = *getUINode();
    strip.stopActions();
    if (visible) {
        setVisible(true);
        strip.run(moveTo(kSlideSeconds, homePosition_, Ease::BackOut));
    } else {
        strip.run(sequence({delay(kSlideOutWait), moveTo(kSlideSeconds, hiddenPosition(mode), Ease::BackOut),
                            call([this] { setVisible(false); })}));
    }
}

Vec2 QuibListView::hiddenPosition(int mode) const {
    const Size backing = part("bg").size();
    if (!isVertical()) return homePosition_ - Vec2{0, backing.height * getUINode()->scaleY()};
    const Vec2 aside{backing.width * getUINode()->scaleX(), 0};
    return mode == kLeaveToTheLeft ? homePosition_ - aside : homePosition_ + aside;
}

void QuibListView::onRunEndSlideStart() {
    if (!tableView_) return;
    // Taken out first, or they would go with their old cells.
    for (const auto& icon : icons_) icon->detach();
    tableView_->reload();
    tableView_->setOffset(tableView_->endOffset());
    tableView_->scrollTo(tableView_->startOffset(), kPreviewSeconds);
}

Size QuibListView::tableCellSizeForIndex(int index) const {
    const Size area = part(kArea).size();
    const Size icon = icons_[index]->size();
    if (isVertical()) return {area.width, std::max(icon.height, kLeastCellLength)};
    return {std::max(icon.width, kLeastCellLength), area.height};
}

Ref<Node> QuibListView::tableCellAtIndex(int index) {
    auto cell = create<Node>();
    cell->setSize(tableCellSizeForIndex(index));
    cell->add(icons_[index]).setPosition(cell->size().middle());
    return cell;
}

void QuibListView::tableCellTouched(int index) {
    CollectionManager::getInstance().onOpenCollect();
    const Ref<QuibListIconView> icon = icons_[index];
    icon->onClick();
    markChosen(icon.get());
}

void QuibListView::markChosen(const QuibListIconView* chosen) {
    for (const auto& icon : icons_) icon->onClickEffect(icon.get() == chosen);
}

bool QuibListView::onTouchBegan(const Touch& touch) {
    if (dragging_ || !tableView_ || !tableView_->onTouchBegan(touch)) return false;
    finger_ = touch.id;
    const std::optional<int> cell = tableView_->touchedCell();
    selectedIcon_ = cell ? icons_[*cell] : nullptr;
    return true;
}

bool QuibListView::isPulledOut(const Touch& touch) const {
    if (!isDroped_ || !selectedIcon_ || selectedIcon_->getIconNum() < 0) return false;
    const Vec2 pull = touch.location - touch.start;
    if (isVertical()) return std::abs(pull.x) > kDragOutDistance;
    return direction_ == LIST_HORIZONTAL_DROP && pull.y > kDragOutDistance;
}

void QuibListView::onTouchMoved(const Touch& touch) {
    if (touch.id != finger_) return;
    if (dragging_) {
        onDropListMoved(touch);
    } else if (isPulledOut(touch)) {
        tableView_->forgetTouchedCell();
        tableView_->onTouchEnded(touch);
        dragging_ = true;
        onDropListBegan(touch);
    } else {
        tableView_->onTouchMoved(touch);
    }
}

void QuibListView::onTouchEnded(const Touch& touch) {
    if (touch.id != finger_) return;
    if (std::exchange(dragging_, false)) {
        onDropListEnded(touch);
    } else {
        tableView_->onTouchEnded(touch);
    }
}

void QuibListView::onTouchCancelled(const Touch& touch) {
    if (touch.id != finger_) return;
    if (dragging_) {
        onTouchEnded(touch);
    } else {
        tableView_->onTouchCancelled(touch);
    }
}

void QuibListView::onTouchWithdrawn(const Touch& touch) {
    QuibDropView::onTouchWithdrawn(touch);
    if (touch.id != finger_) return;
    dragging_ = false;
    if (tableView_) tableView_->onTouchCancelled(touch);
}

void QuibListView::onDropListBegan(const Touch& touch) {
    beginDrag(*selectedIcon_, touch, selectedIcon_->getFileName());
}

void QuibListView::onDropListEnded(const Touch& touch) {
    // The list may have been refilled, or the scene changed, while the icon was out.
    if (selectedIcon_ && getDropingView() != nullptr) {
        markChosen(selectedIcon_.get());
        // Hidden, not removed: `onClick` reads where it was let go.
        getDropingView()->setVisible(false);
        selectedIcon_->onClick();
    }
    onDropEnd(touch);
}

}  // namespace babbelwin
