#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace babbelwin {

// Views keep a step's state in the opacity of its layout part. A part at 1 is unseen but can be hit.
inline constexpr int OPACITY_INACTIVE = 0;
inline constexpr int OPACITY_ARMED = 1;
inline constexpr int OPACITY_BUSY = 2;
inline constexpr int OPACITY_SILHOUETTE = 125;
inline constexpr int OPACITY_USED = 254;
inline constexpr int OPACITY_DONE = 255;
// A one-bit mark on a layout part; each view says what it marks.
inline constexpr int TAG_MARKED = -1;

// The fixed touch priorities: the lowest is asked first, and all of them before any ordinary view.
// A view that lies under an open popup leaves new touches alone, whatever its priority.
inline constexpr int kTopPopupPriority = -4;
inline constexpr int kPopupPriority = -3;
inline constexpr int kDragGuardPriority = -2;
inline constexpr int kListPriority = -1;

inline constexpr std::string_view kVeilPicture = "common/hui.png";  // hui: grey

enum ADD_UI_TYPE : int {
    ADD_UI_NONE = 0,
    ADD_UI_SCALE = 1,     // the popup's UI node grows and shrinks as a whole
    ADD_UI_CHILDREN = 2,  // its children do, one after another
};

// Every screen, level, mini-game and popup. Made with `create<SomeView>()`, which runs `onRun`.
//
// A view has one click node and one drag, so one finger holds it: once a touch has begun with either of
// them set, the view hears only of that finger, and swallows the others, until it lifts.
class QuibBaseView : public Node {
public:
    // The part on which the current touch began.
    Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(Node* node) { clickNode_ = node; }
    // The main layout. The paths given to a view's `part` begin there.
    Node* getUINode() const { return uiNode_.get(); }
    void setUINode(Node* node) { uiNode_ = node; }
    Node* getUIBgNode() const { return uiBgNode_.get(); }
    void setUIBgNode(Node* node) { uiBgNode_ = node; }
    bool getIsClose() const { return isClose_; }
    void setIsClose(bool closing) { isClose_ = closing; }

    // Whether a window point is on a node that is shown at an opacity above 0.
    static bool getIsClickNode(const Node& node, Vec2 point) { return getIsClickNodeRect(node, point, 0); }
    static bool getIsClickNode(const Node* node, Vec2 point) {
        return node != nullptr && getIsClickNode(*node, point);
    }
    // The same for a square around the point; its side is in the units of the node's parent.
    static bool getIsClickNodeRect(const Node& node, Vec2 point, float side);
    // The first of the nodes that the point is on, or null.
    static Node* firstHit(const std::vector<Node*>& nodes, Vec2 point);

    // At most one effect each half second, for sounds that a drag would repeat; the others are dropped.
    void onPlayEffect(std::string_view name);

    // Darkens what lies behind a popup. Add it before the popup's layout.
    void addGrayLayer();
    void addSUINode(const Ref<QuibBaseView>& popup, ADD_UI_TYPE type);
    // Closes a popup once, however often it is asked; `callback` runs just before the popup goes.
    static void removeSUINode(QuibBaseView& popup, ADD_UI_TYPE type, std::function<void()> callback = {});

protected:
    // Builds the content, before the view has a parent.
    virtual void onRun() {}
    // True claims the finger: nothing below sees it, and its moves and its end come here.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    // The game has taken the finger back, as the screen changes: what it was pressed on is forgotten, and
    // nothing of it is done. A view that follows a finger itself, in a drag or a scroll, lets go of it here.
    virtual void onTouchWithdrawn(const Touch& /*touch*/) { setClickNode(nullptr); }
    // Asked as the view enters the scene. A view with a fixed priority has no `onPlayEffect`.
    virtual std::optional<int> touchPriority() const { return std::nullopt; }
    // Whether the touch that has just begun holds the view against other fingers.
    virtual bool isHolding() const { return getClickNode() != nullptr; }

    // Add a layout as a child, and make it the UI node or the background node.
    Node& addUI(const Ref<Node>& layout);
    Node& addUIBg(const Ref<Node>& layout);
    // The usual background: a still layout that covers the window.
    Node& addUIBg(std::string_view file);

    void onCreate() final { onRun(); }
    void onEnter() override;
    void onExit() override;
    const Node& partsRoot() const override;

private:
    void updateEffect() { ++effectTicks_; }
    bool isUnderPopup() const;
    bool beginFinger(const Touch& touch);
    bool serves(const Touch& touch) const;
    bool releaseFinger(const Touch& touch);

    int effectTicks_ = 0;
    Weak<Node> clickNode_;
    Weak<Node> uiNode_;
    Weak<Node> uiBgNode_;
    bool isClose_ = false;
    std::vector<int> fingers_;  // those whose moves and ends are passed on
    bool held_ = false;
};

// Popups that are asked before all ordinary views.
class QuibUIView : public QuibBaseView {
protected:
    std::optional<int> touchPriority() const override { return kPopupPriority; }
};

class SUIView : public QuibBaseView {
protected:
    std::optional<int> touchPriority() const override { return kTopPopupPriority; }
};

}  // namespace babbelwin
