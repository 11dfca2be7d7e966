#include "framework/views/drop_view.h"

#include "engine/render/motion_streak.h"
#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr std::string_view kStreakPicture = "common/streak.png";
constexpr float kStreakFadeSeconds = 1;
constexpr float kStreakMinSegment = 1;
constexpr float kStreakWidth = 10;

}  // namespace

Node* QuibDropView::getDropNode() const {
    return copyMade_ && !dropingView_ ? nullptr : dropNode_.get();
}

void QuibDropView::setDropNode(Node* node) {
    // A copy that nobody drags any more would block every touch for good.
    if (dropingView_) dropingView_->remove();
    removeStreak();
    dropNode_ = node;
    copyMade_ = false;
    flyingBack_ = false;
}

void QuibDropView::setVisibleWithShadows(Node& node, bool visible) {
    node.setVisible(visible);
    if (node.parent() == nullptr) return;
    for (Node* shadow : node.parent()->childrenNamed(kShadowName)) {
        if (shadow->tag() == node.tag()) shadow->setVisible(visible);
    }
}

void QuibDropView::onDropBegin(const Touch& touch, std::string_view file, bool keepSource, bool withStreak) {
    if (keepSource) {
        dropNode_->setVisible(true);
    } else {
        setVisibleWithShadows(*dropNode_, false);
    }
    const auto copy = file.empty() ? create<Sprite>(dropNode_->as<Sprite>().texture()) : create<Sprite>(file);
    effects().addDragCopy(copy);
    copy->setPosition(copy->toParentSpace(touch.location));
    dropingView_ = copy;
    copyMade_ = true;
    if (withStreak) addStreak();
}

Sprite& QuibDropView::beginDrag(Node& node, const Touch& touch, std::string_view file) {
    setDropNode(&node);
    onDropBegin(touch, file);
    return *dropingView_;
}

void QuibDropView::onDropMove(const Touch& touch) {
    if (!dropingView_ || flyingBack_) return;
    dropingView_->setPosition(dropingView_->toParentSpace(touch.location));
    if (dropStreak_) dropStreak_->setPosition(dropingView_->position());
}

void QuibDropView::onDropEnd(const Touch& touch) {
    onDropEndCallBack(touch);
    removeStreak();
}

void QuibDropView::onRemoveDropView(DROP_NODE_VISIBLE visible) {
    if (!dropingView_ || flyingBack_) return;
    if (!dropNode_) {
        finishDrag();
        return;
    }
    flyingBack_ = true;
    const auto land = [this, visible] {
        if (dropNode_ && visible == DROP_NODE_SHOW) setVisibleWithShadows(*dropNode_, true);
        if (dropNode_ && visible == DROP_NODE_HIDE) dropNode_->setVisible(false);
        finishDrag();
    };
    const Vec2 home = dropingView_->toParentSpace(dropNode_->windowPosition());
    dropingView_->run(sequence({moveTo(kFlyBackSeconds, home), call(land)}));
}

void QuibDropView::finishDrag() {
    setDropNode(nullptr);
}

void QuibDropView::onTouchWithdrawn(const Touch& touch) {
    QuibBaseView::onTouchWithdrawn(touch);
    finishDrag();
}

void QuibDropView::onExit() {
    QuibBaseView::onExit();
    finishDrag();
}

void QuibDropView::addStreak() {
    const auto streak = create<MotionStreak>(kStreakFadeSeconds, kStreakMinSegment, kStreakWidth * fitScale(),
                                             kWhite, kStreakPicture);
    streak->setPosition(dropingView_->position());
    dropStreak_ = effects().add(streak);
}

void QuibDropView::removeStreak() {
    if (dropStreak_) dropStreak_->remove();
}

}  // namespace babbelwin
