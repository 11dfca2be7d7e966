#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/action.h"
#include "engine/input/touch.h"
#include "engine/scene/geometry.h"
#include "engine/scene/handles.h"

namespace babbelwin {

class Canvas;
struct Job;

// Tags 0 and -1 both mean something to the game.
inline constexpr int kNoTag = std::numeric_limits<int>::min();

// What a node inherits when it is drawn.
struct DrawState {
    Transform toWindow;
    float alpha = 1;
};

// Makes a node, and lets it build its content.
template <class T, class... Arguments>
Ref<T> create(Arguments&&... arguments);

// One thing in the scene. A child's coordinates start at the bottom-left corner of its parent's content box.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- Place and look

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    // The point of the content box that lies at the position, from (0, 0) to (1, 1).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // The node's own value, 0 to 255; what is drawn is multiplied down the tree.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is everything above it.
    bool isShown() const;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Space

    Transform toParentTransform() const;
    Transform toWindowTransform() const;
    Vec2 toWindow(Vec2 local) const { return toWindowTransform().apply(local); }
    Vec2 toLocal(Vec2 inWindow) const { return toWindowTransform().undo(inWindow); }
    // A window point in the space that this node's position is given in.
    Vec2 toParentSpace(Vec2 inWindow) const;
    Vec2 windowPosition() const;
    // Axis-aligned, in the parent's space.
    Rect box() const { return toParentTransform().apply(Rect{{}, size_}); }
    Rect windowBox() const { return toWindowTransform().apply(Rect{{}, size_}); }
    // Whether a square of `side` parent's units around a window point meets the box. Never under a scale of
    // 0.
    bool isUnder(Vec2 inWindow, float side = 0) const;

    // --- Tree

    Node* parent() const { return parent_; }
    int z() const { return z_; }
    // Children are ordered by z, then by arrival; a negative z draws behind the parent.
    template <class T>
    T& add(const Ref<T>& child, int z = 0) {
        adopt(child, z);
        return *child;
    }
    // Takes the node out for good: its actions and ticks end, as do those of all below it.
    void remove();
    void removeChildren();
    // Takes the node out in order to add it elsewhere; its actions go on there.
    Ref<Node> detach();
    bool isRemoved() const { return removed_; }

    // Copies, so that a loop over them may change the tree.
    std::vector<Node*> children() const;
    std::vector<Node*> childrenNamed(std::string_view name) const;
    // The first match, or null. A path is child names with slashes between them.
    Node* find(std::string_view path) const;
    Node* findByTag(int tag) const;
    // A part that must be there; a missing one stops the game with its name and its layout's.
    template <class T = Node>
    T& part(std::string_view path) const {
        return partsRoot().require(path).template as<T>();
    }
    // The same for a child that the art knows by its tag.
    Node& partTagged(int tag) const;
    template <class T>
    T& as() {
        auto* typed = dynamic_cast<T*>(this);
        if (typed == nullptr) throw Error(describe() + " is not the kind of node that the game expects");
        return *typed;
    }
    // For messages: the path from the nearest layout, and that layout's file.
    std::string describe() const;

    // --- Time. Actions and ticks play only while the node is in the scene and not paused.

    void run(const Action& action, std::optional<int> tag = {});
    void after(float seconds, std::function<void()> callback);
    void stopActions();
    void stopAction(int tag);
    bool hasActions() const;
    bool hasAction(int tag) const;

    // Replaces the tick of that name; the first call comes after one interval.
    void startTick(std::string_view name, float interval, std::function<void()> callback);
    void stopTick(std::string_view name);
    bool hasTick(std::string_view name) const;

    // This node alone: its actions, ticks and listeners.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isInScene() const { return inScene_; }
    bool isActive() const { return inScene_ && !paused_; }

    // --- Input and drawing

    void listen(TouchListener listener);
    void stopListening() { touchListeners_.clear(); }
    std::size_t listenerCount() const { return touchListeners_.size(); }

    // Draws the node and all below it.
    void visit(Canvas& canvas, const DrawState& parentState);

    // How many nodes exist, for finding leaks.
    static std::size_t liveCount();

protected:
    // Runs once, before the node has a parent. Unlike the constructor it may hand out handles to the node.
    virtual void onCreate() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onKeyReleased(Key /*key*/) {}
    // The node's own picture, in its own coordinates.
    virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
    // The children behind, the node, the children in front. Override it to clip them or to catch them.
    virtual void drawTree(Canvas& canvas, const DrawState& state);
    // Where the paths given to `part` begin.
    virtual const Node& partsRoot() const { return *this; }
    // The file that a layout's root came from.
    virtual std::string_view sourceFile() const { return {}; }

private:
    template <class T, class... Arguments>
    friend Ref<T> create(Arguments&&... arguments);
    friend class Engine;
    friend class Input;

    struct Census {
        Census();
        Census(const Census&) = delete;
        Census& operator=(const Census&) = delete;
        ~Census();
    };

    void adopt(const Ref<Node>& child, int z);
    Node& require(std::string_view path) const;
    void enterScene();
    void exitScene();
    void setRemoved(bool removed);
    void startJob(Job job);
    void stopJobs(const std::function<bool(const Job&)>& chosen);
    bool hasJob(const std::function<bool(const Job&)>& chosen) const;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int opacity_ = kOpaque;
    int tag_ = kNoTag;
    int z_ = 0;
    Color tint_ = kWhite;
    bool visible_ = true;
    bool inScene_ = false;
    bool paused_ = false;
    bool removed_ = false;
    Census census_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
};

template <class T, class... Arguments>
Ref<T> create(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    static_cast<Node&>(*node).onCreate();
    return node;
}

// A node as large as the window.
class Layer : public Node {
public:
    Layer();
};

}  // namespace babbelwin
