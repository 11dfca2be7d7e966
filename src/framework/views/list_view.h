#pragma once

#include <vector>

#include "engine/ui/table_view.h"
#include "framework/views/drop_view.h"
#include "framework/views/list_icon_view.h"

namespace babbelwin {

enum LIST_DIRECTION : int {
    LIST_HORIZONTAL = 0,       // its icons never leave it
    LIST_VERTICAL = 1,         // they can be dragged out sideways
    LIST_HORIZONTAL_DROP = 2,  // they can be dragged out upward
};

// A scrolling strip of icons at the window's edge. A subclass loads the UI node, which has the parts
// "quyu" (area: where the icons go) and "bg" (the backing).
class QuibListView : public QuibDropView, public TableSource {
public:
    // Replaces the icons.
    void addIconView(std::vector<Ref<QuibListIconView>> icons, LIST_DIRECTION direction);
    // Slides in, or out. A vertical list leaves to the right, or with `mode` 1 to the left.
    void onListVisible(bool visible, int mode = 0);
    // Loads the cells, and scrolls through them from the last to the first to show that there are more.
    void onRunEndSlideStart();

    // Whether icons may be dragged out.
    bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool allowed) { isDroped_ = allowed; }

    const std::vector<Ref<QuibListIconView>>& icons() const { return icons_; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchWithdrawn(const Touch& touch) override;
    std::optional<int> touchPriority() const override { return kListPriority; }
    bool isHolding() const override { return false; }  // the table follows one finger by itself
    void onEnter() override;

    virtual void onDropListBegan(const Touch& touch);
    virtual void onDropListMoved(const Touch& touch) { onDropMove(touch); }
    virtual void onDropListEnded(const Touch& touch);

private:
    int numberOfCellsInTableView() const override { return static_cast<int>(icons_.size()); }
    Size tableCellSizeForIndex(int index) const override;
    Ref<Node> tableCellAtIndex(int index) override;
    void tableCellTouched(int index) override;

    bool isVertical() const { return direction_ == LIST_VERTICAL; }
    bool isPulledOut(const Touch& touch) const;
    void markChosen(const QuibListIconView* chosen);
    Vec2 hiddenPosition(int mode) const;

    Weak<TableView> tableView_;
    std::vector<Ref<QuibListIconView>> icons_;
    Weak<QuibListIconView> selectedIcon_;  // under the current touch
    Vec2 homePosition_;
    int finger_ = 0;  // the one that the table follows; after a refill an older one may still be down
    LIST_DIRECTION direction_ = LIST_HORIZONTAL;
    bool dragging_ = false;
    bool isDroped_ = false;
};

}  // namespace babbelwin
