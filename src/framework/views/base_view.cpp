// A view's layouts, touches and sound. Its popups are in base_view_popups.cpp.
#include "framework/views/base_view.h"

#include <algorithm>

#include "framework/reader_manager.h"
#include "framework/sound/sound_manager.h"

namespace babbelwin {
namespace {

constexpr std::string_view kEffectTick = "updateEffect";
constexpr float kEffectTickSeconds = 0.05F;
// Ten ticks of 0.05 s make up the half second between two effects.
constexpr int kTicksBetweenEffects = 10;

}  // namespace

bool QuibBaseView::getIsClickNodeRect(const Node& node, Vec2 point, float side) {
    return node.isVisible() && node.opacity() != OPACITY_INACTIVE &&
           QuibScreenManager::getScreenNodeVisible(node) && node.isUnder(point, side);
}

// The order of the list decides where nodes overlap. Null entries are passed over, as
// getIsClickNode is false for them.
Node* QuibBaseView::firstHit(const std::vector<Node*>& nodes, Vec2 point) {
    const auto hit =
        std::find_if(nodes.begin(), nodes.end(), [point](Node* node) { return getIsClickNode(node, point); });
    return hit != nodes.end() ? *hit : nullptr;
}

void QuibBaseView::onPlayEffect(std::string_view name) {
    // The count starts at 0, so effects asked for in the first half second after entering are
    // dropped as well.
    if (effectTicks_ < kTicksBetweenEffects) return;
    effectTicks_ = 0;
    QuibSoundManager::getInstance().onPlayEffect(name);
}

Node& QuibBaseView::addUI(const Ref<Node>& layout) {
    uiNode_ = layout;
    return add(layout);
}

Node& QuibBaseView::addUIBg(const Ref<Node>& layout) {
    uiBgNode_ = layout;
    return add(layout);
}

Node& QuibBaseView::addUIBg(std::string_view file) {
    return addUIBg(QuibReaderManager::getNodeFromStudio(file, ALIGN_CENTER, SCALE_BIG));
}

const Node& QuibBaseView::partsRoot() const {
    if (uiNode_) return *uiNode_;
    return *this;
}

void QuibBaseView::onEnter() {
    const std::optional<int> priority = touchPriority();
    listen({.began = [this](const Touch& touch) { return beginFinger(touch); },
            .moved =
                [this](const Touch& touch) {
                    // A finger that was swallowed while another holds the view also reports here,
                    // and is filtered out.
                    if (serves(touch)) onTouchMoved(touch);
                },
            .ended =
                [this](const Touch& touch) {
                    // The finger is let go before the handler runs, so the view is no longer held
                    // while the handler does its work.
                    if (releaseFinger(touch)) onTouchEnded(touch);
                },
            .cancelled =
                [this](const Touch& touch) {
                    if (!releaseFinger(touch)) return;
                    if (touch.withdrawn) {
                        onTouchWithdrawn(touch);
                    } else {
                        onTouchCancelled(touch);
                    }
                },
            .priority = priority});
    if (!priority) startTick(kEffectTick, kEffectTickSeconds, [this] { updateEffect(); });
}

void QuibBaseView::onExit() {
    stopListening();
    stopTick(kEffectTick);
    // Once listening has stopped, no end arrives for a finger that is still down. If held_ stayed
    // true, the view would swallow every touch after entering again.
    fingers_.clear();
    held_ = false;
}

bool QuibBaseView::beginFinger(const Touch& touch) {
    // Only views with a fixed priority need to ask: their turn comes before the ordinary views,
    // even when a popup is drawn above them.
    if (touchPriority() && isUnderPopup()) return false;
    // Claimed but not noted in fingers_, so the touch reaches neither the views below nor this
    // view's own handlers.
    if (held_) return true;
    if (!onTouchBegan(touch)) return false;
    // Asked only after onTouchBegan, which is where a view sets its click node.
    held_ = isHolding();
    // Fingers that began earlier without holding the view are dropped. If finger 3 is down and
    // finger 7 takes hold, fingers_ becomes {7} and the end of 3 is ignored.
    if (held_) fingers_.clear();
    fingers_.push_back(touch.id);
    return true;
}

bool QuibBaseView::serves(const Touch& touch) const {
    return std::find(fingers_.begin(), fingers_.end(), touch.id) != fingers_.end();
}

bool QuibBaseView::releaseFinger(const Touch& touch) {
    // The end of a finger that is not served must not end another finger's hold. While the view is
    // held, fingers_ has just the holder, so erasing it frees the view.
    if (std::erase(fingers_, touch.id) == 0) return false;
    held_ = false;
    return true;
}

}  // namespace babbelwin
