#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace babbelwin {

// What a table shows, and who hears of its taps. It must outlive the table's use.
struct TableSource {
    virtual ~TableSource() = default;

    virtual int numberOfCellsInTableView() const = 0;
    virtual Size tableCellSizeForIndex(int index) const = 0;
    virtual Ref<Node> tableCellAtIndex(int index) = 0;
    virtual void tableCellTouched(int /*index*/) {}
};

// A scrolling row of cells, from the top down or from left to right.
class TableView : public ScrollView {
public:
    TableView(Size viewSize, Axis axis, TableSource& source) : ScrollView(viewSize, axis), source_(source) {}

    // Builds all the cells anew; until the first call there are none. Nodes that the source moves from an old
    // cell into a new one keep their actions.
    void reload();

    // The cell that the finger came down on, until the finger scrolls or goes.
    std::optional<int> touchedCell() const { return touchedCell_; }
    // The touch will not end as a tap.
    void forgetTouchedCell() { touchedCell_.reset(); }

    // The offsets that show the first cell, and the last.
    Vec2 startOffset() const { return {maxOffset().x, minOffset().y}; }
    Vec2 endOffset() const;

protected:
    void onPressed(Vec2 inContent) override { touchedCell_ = cellAt(inContent); }
    void onTapped(Vec2 inContent, float travel) override;
    void onPressLost() override { forgetTouchedCell(); }

private:
    void measureCells();
    std::optional<int> cellAt(Vec2 inContent) const;

    TableSource& source_;
    std::vector<Rect> cellBoxes_;
    std::optional<int> touchedCell_;
};

}  // namespace babbelwin
