#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "framework/views/base_view.h"

namespace babbelwin {

enum DROP_NODE_VISIBLE : int { DROP_NODE_SHOW = 0, DROP_NODE_HIDE = 1 };

// A view in which a layout part can be dragged: the part is hidden, and a copy of it follows the finger on
// the effect layer, which lets no new finger through while the copy exists. What may be dragged, and where
// it is accepted, is each view's own business.
class QuibDropView : public QuibBaseView {
public:
    static constexpr std::string_view kShadowName = "yingzi";  // shadow
    static constexpr float kFlyBackSeconds = 0.3F;

    // The part being dragged or flying back. A view whose copy is gone has none.
    Node* getDropNode() const;
    void setDropNode(Node* node);
    // The copy.
    Sprite* getDropingView() const { return dropingView_.get(); }
    void setDropingView(Sprite* copy) { dropingView_ = copy; }

    // Shows or hides a part together with its shadows: the siblings named "yingzi" that have its tag.
    static void setVisibleWithShadows(Node& node, bool visible);

protected:
    // Starts dragging the drop node. The copy shows `file`, or, without one, the node's own picture.
    void onDropBegin(const Touch& touch, std::string_view file = {}, bool keepSource = false,
                     bool withStreak = false);
    // `setDropNode` and `onDropBegin` in one; returns the copy.
    Sprite& beginDrag(Node& node, const Touch& touch, std::string_view file = {});
    void onDropMove(const Touch& touch);
    // Ends a drag that no target took.
    void onDropEnd(const Touch& touch);
    virtual void onDropEndCallBack(const Touch& /*touch*/) { onRemoveDropView(DROP_NODE_SHOW); }
    // Flies the copy back to its part.
    void onRemoveDropView(DROP_NODE_VISIBLE visible);
    // Ends a drag that a target took: the copy goes at once, and the part stays hidden.
    void finishDrag();
    // Views hide the copy as soon as a target takes it, and learn of that again at the release.
    bool isDropTaken() const { return dropingView_ && !dropingView_->isVisible(); }
    bool isDragging(const Node& node) const { return getDropNode() == &node; }

    bool isHolding() const override { return QuibBaseView::isHolding() || getDropNode() != nullptr; }
    void onTouchWithdrawn(const Touch& touch) override;
    void onExit() override;

private:
    void addStreak();
    void removeStreak();

    Weak<Node> dropStreak_;
    Weak<Node> dropNode_;
    Weak<Sprite> dropingView_;
    bool copyMade_ = false;  // for the present drop node
    bool flyingBack_ = false;
};

}  // namespace babbelwin
