/*
 * Lays a source's cells out in one row inside the scrolling content and reports taps by index. The
 * cells must be measured first: their boxes decide where each cell goes and, through cellAt, which
 * one a touch means.
 */
#include "engine/ui/table_view.h"

#include <algorithm>
#include <utility>

namespace babbelwin {

void TableView::reload() {
    forgetTouchedCell();
    measureCells();
    // The old cells go last, so that what moves from them into the new ones is never removed.
    std::vector<Node*> old = content().children();
    for (int index = 0; const Rect& box : cellBoxes_) {
        Node& cell = content().add(source_.tableCellAtIndex(index++));
        cell.setPosition(box.origin + box.size.at(cell.anchor()));
        // The source may hand back a node that was a cell before; it must escape the removal
        // below.
        std::erase(old, &cell);
    }
    for (Node* cell : old) cell->remove();
}

void TableView::measureCells() {
    const bool vertical = axis() == Axis::Vertical;
    cellBoxes_.clear();
    float length = 0;
    for (int index = 0; index < source_.numberOfCellsInTableView(); ++index) {
        const Size cell = source_.tableCellSizeForIndex(index);
        // Downwards, the total is not known yet, so boxes are stacked below 0 and lifted
        // afterwards: heights 30 and 20 give y -30 and -50, then 20 and 0.
        cellBoxes_.push_back({vertical ? Vec2{0, -length - cell.height} : Vec2{length, 0}, cell});
        length += vertical ? cell.height : cell.width;
    }
    if (vertical) {
        for (Rect& box : cellBoxes_) box.origin.y += length;
    }
    setContentSize(vertical ? Size{size().width, length} : Size{length, size().height});
}

Vec2 TableView::endOffset() const {
    return {minOffset().x, maxOffset().y};
}

void TableView::onTapped(Vec2 inContent, float travel) {
    const std::optional<int> touched = std::exchange(touchedCell_, std::nullopt);
    // Within the slop, the finger may lift beside the cell it came down on.
    if (touched && (travel <= kTapSlop || cellAt(inContent) == touched)) source_.tableCellTouched(*touched);
}

std::optional<int> TableView::cellAt(Vec2 inContent) const {
    const auto box =
        std::ranges::find_if(cellBoxes_, [&](const Rect& one) { return one.contains(inContent); });
    if (box == cellBoxes_.end()) return std::nullopt;
    return static_cast<int>(box - cellBoxes_.begin());
}

}  // namespace babbelwin
