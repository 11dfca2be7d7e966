// A node's space, tree and drawing. Its actions and ticks are in node_time.cpp.
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/scheduler.h"
#include "engine/engine.h"

namespace babbelwin {
namespace {

// The game parks parts at opacity 1 and 2 to keep them touchable; nobody could see those.
constexpr float kLeastVisibleAlpha = 2.5F / kOpaque;

std::size_t liveNodes = 0;

}  // namespace

// Node holds one of these as a member, so the count follows construction and destruction while
// Node's own constructor stays defaulted.
Node::Census::Census() {
    ++liveNodes;
}

Node::Census::~Census() {
    --liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

Node::~Node() {
    for (const auto& job : jobs_) job->playback.stopped = true;
    // Another handle may keep a child alive after this, so its plain parent pointer must not be
    // left dangling.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        // Clockwise with y pointing up: at 90 degrees the x axis becomes (0, -1) and the y axis
        // (1, 0), before scaling.
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // The origin is still zero here, so apply only scales and turns. An unscaled, unturned 100 by
    // 50 node, anchored at its middle and placed at (200, 100), gets its corner at (150, 75).
    transform.origin = position_ - transform.apply(size_.at(anchor_));
    return transform;
}

Transform Node::toWindowTransform() const {
    return parent_ != nullptr ? parent_->toWindowTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toParentSpace(Vec2 inWindow) const {
    return parent_ != nullptr ? parent_->toLocal(inWindow) : inWindow;
}

Vec2 Node::windowPosition() const {
    return parent_ != nullptr ? parent_->toWindow(position_) : position_;
}

bool Node::isUnder(Vec2 inWindow, float side) const {
    // At a scale of 0 the box is still a line or a point, and since edges count as inside, the
    // overlap test alone could report a hit.
    if (toWindowTransform().determinant() == 0) return false;
    return box().overlaps(Rect::around(toParentSpace(inWindow), {side, side}));
}

void Node::adopt(const Ref<Node>& child, int z) {
    const Ref<Node> adopted = child->detach();
    adopted->parent_ = this;
    adopted->z_ = z;
    // Stopping at the first strictly greater z keeps equals in order of arrival.
    const auto firstAbove =
        std::find_if(children_.begin(), children_.end(), [z](const auto& other) { return other->z_ > z; });
    children_.insert(firstAbove, adopted);
    // The flag follows the new parent: a removed node added to a live tree counts as present
    // again, though its stopped jobs do not come back.
    if (adopted->removed_ != removed_) adopted->setRemoved(removed_);
    // Entering comes last, because onEnter runs with the node already linked into the tree.
    if (inScene_) adopted->enterScene();
}

Ref<Node> Node::detach() {
    // This handle keeps the node alive once the parent's list lets go of it.
    Ref<Node> self = shared_from_this();
    if (parent_ != nullptr) exitScene();
    // Asked again, because leaving the scene runs the game's code.
    if (parent_ != nullptr) std::erase(std::exchange(parent_, nullptr)->children_, self);
    return self;
}

void Node::remove() {
    Engine::current().keepForThisStep(detach());
    // Marked only after detach, so that weak handles to a node being removed for the first time
    // still work during its onExit.
    setRemoved(true);
}

void Node::removeChildren() {
    for (Node* child : children()) child->remove();
}

void Node::setRemoved(bool removed) {
    removed_ = removed;
    if (removed) stopJobs([](const Job&) { return true; });
    for (const auto& child : children_) child->setRemoved(removed);
}

void Node::enterScene() {
    if (inScene_) return;
    // Set before onEnter, so that a child added there enters through adopt, and the loop below
    // then finds it already in.
    inScene_ = true;
    onEnter();
    for (Node* child : children()) {
        // An earlier child's onEnter may have taken this node out of the scene or moved the child
        // elsewhere, so both are asked each time.
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::exitScene() {
    if (!inScene_) return;
    inScene_ = false;
    onExit();
    for (Node* child : children()) {
        if (child->parent_ == this) child->exitScene();
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

std::vector<Node*> Node::childrenNamed(std::string_view name) const {
    std::vector<Node*> named = children();
    std::erase_if(named, [name](const Node* child) { return child->name_ != name; });
    return named;
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // Only the first child of that name is searched: if it lacks the rest of the path, later
        // ones of the same name are not tried.
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node& Node::partTagged(int tag) const {
    Node* found = findByTag(tag);
    if (found == nullptr) throw Error("no part tagged " + std::to_string(tag) + " in " + describe());
    return *found;
}

Node& Node::require(std::string_view path) const {
    Node* found = find(path);
    if (found == nullptr) throw Error("no part \"" + std::string(path) + "\" in " + describe());
    return *found;
}

std::string Node::describe() const {
    if (!sourceFile().empty()) return std::string(sourceFile());
    const std::string own = name_.empty() ? "(unnamed)" : name_;
    return parent_ != nullptr ? parent_->describe() + "/" + own : own;
}

void Node::listen(TouchListener listener) {
    touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::visit(Canvas& canvas, const DrawState& parentState) {
    const float alpha = parentState.alpha * static_cast<float>(opacity_) / kOpaque;
    // The limit applies to the product: opacity 25 under a parent at 25 gives about 0.0096, less
    // than 2.5 / 255, so the node and all below it are skipped.
    if (!visible_ || alpha < kLeastVisibleAlpha) return;
    drawTree(canvas, {parentState.toWindow * toParentTransform(), alpha});
}

void Node::drawTree(Canvas& canvas, const DrawState& state) {
    // The list is sorted by z, so one iterator serves both loops. It walks the list itself, not a
    // copy, so drawing must not add or remove children of this node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, state);
    draw(canvas, state);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, state);
}

Layer::Layer() {
    setSize(windowSize());
}

}  // namespace babbelwin
