/*
 * Loads a cooking popup's layout, turns touches into drags of tools, and gives the finished food
 * to the room. A recipe starts a drag with pickUp or beginDrag; moves then go to its onToolMoved,
 * which calls acceptDrop on a match, and the release goes through onToolReleased to onToolPlaced.
 * Progress is kept in the layout's own nodes: a part at OPACITY_ARMED still waits, and acceptDrop
 * turns it to OPACITY_DONE.
 */
#include "levels/level1/cooking/cooking_view.h"

#include <algorithm>
#include <utility>

#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/common/veil.h"
#include "levels/level1/level1_view.h"

namespace babbelwin {
namespace {

constexpr float kRockDegrees = 20;
constexpr float kRockSeconds = 0.5F;

}  // namespace

Node& CookingView::workspace() const {
    return getUINode()->part(name_);
}

void CookingView::onRun() {
    // name_ is only a view of the constructor's argument, so that text must outlive the popup; the
    // recipes pass string literals.
    const std::string file = std::string(name_) + ".csb";
    addUI(QuibReaderManager::getNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    veil().setScale(kVeilScale);
    veil().setOpacity(OPACITY_DONE);
    part("close").setOpacity(OPACITY_ARMED);
    onInit();
}

void CookingView::onTouchMoved(const Touch& touch) {
    Node* tool = getDropNode();
    // Once a target has taken the tool, further moves are ignored, so one drag cannot fill two
    // targets on separate moves.
    if (tool == nullptr || isDropTaken()) return;
    onToolMoved(*tool, touch);
    onDropMove(touch);
}

void CookingView::onTouchEnded(const Touch& touch) {
    if (Node* tool = getDropNode()) onToolReleased(*tool, touch);
}

void CookingView::onToolReleased(Node& tool, const Touch& touch) {
    if (!isDropTaken()) {
        onDropEnd(touch);
        return;
    }
    // The drag is closed before the hook runs, so onToolPlaced may start the next step at once.
    finishDrag();
    onToolPlaced(tool);
}

bool CookingView::isOn(std::string_view path, const Touch& touch) const {
    return getIsClickNode(part(path), touch.location);
}

void CookingView::hideParts(std::initializer_list<std::string_view> paths) const {
    for (const std::string_view path : paths) part(path).setVisible(false);
}

void CookingView::arm(std::initializer_list<std::string_view> paths) const {
    for (const std::string_view path : paths) part(path).setOpacity(OPACITY_ARMED);
}

// Only direct children are armed, and exceptNames holds their plain names, not paths.
void CookingView::armChildren(const Node& group, std::initializer_list<std::string_view> exceptNames) {
    for (Node* child : group.children()) {
        if (std::ranges::count(exceptNames, child->name()) == 0) child->setOpacity(OPACITY_ARMED);
    }
}

Vec2 CookingView::park(std::string_view path, float x) const {
    // Read before the move, as this is where comeIn later brings the tool. A tool at (200, 80)
    // parked at 1600 waits at (1600, 80) and yields (200, 80); parking it again would yield the
    // waiting place.
    const Vec2 home = part(path).position();
    part(path).setX(x);
    part(path).setVisible(false);
    return home;
}

Action CookingView::comeIn(Vec2 place, Ease ease) {
    return sequence({show(), moveTo(kToolSeconds, place, ease)});
}

Action CookingView::goOut(Vec2 place, Ease ease) {
    return sequence({moveTo(kToolSeconds, place, ease), hide()});
}

Action CookingView::slideOut(const Node& node, float x, Ease ease) {
    // The height is read when the action is built, not when it runs, so earlier steps of the same
    // sequence do not change it.
    return goOut({x, node.y()}, ease);
}

bool CookingView::pickUp(std::string_view path, const Touch& touch, std::string_view picture) {
    if (!isOn(path, touch)) return false;
    beginDrag(part(path), touch, picture);
    return true;
}

bool CookingView::isFreeTarget(const Node& target, Vec2 point) {
    // acceptDrop ends the armed state, so a target that has been filled is refused here from then
    // on.
    return target.opacity() == OPACITY_ARMED && getIsClickNode(target, point);
}

void CookingView::acceptDrop(Node& target, std::string_view effect) {
    effects().removeMoveHead();
    target.setOpacity(OPACITY_DONE);
    getDropingView()->setVisible(false);
    if (!effect.empty()) onPlayEffect(effect);
}

void CookingView::bringInTool(Node& tool, Vec2 place, Node& target) {
    onPlayEffect(kToolSound);
    const auto hint = [&tool, target = Weak(target)] {
        // A quick child may have put the tool in its place while it was still coming in.
        if (target->opacity() == OPACITY_ARMED) effects().addMoveHead(tool, *target);
    };
    tool.run(sequence({comeIn(place), call(hint)}));
    // Run apart from the entrance, so that the tool rocks while it is still moving and the hint
    // does not wait for it.
    tool.run(rockTool());
}

Action CookingView::rockTool() {
    return rock(kRockDegrees, kRockSeconds);
}

Node& CookingView::addRunningMachine(std::string_view file) {
    // The caller keeps the returned node and removes it when the machine's work is over.
    return add(QuibReaderManager::getActionNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL));
}

void CookingView::playRecipeDone() const {
    effects().addParticle("particle_xingxing.plist", part("kuang"));
    sound().onPlayEffect(kChimeSound);
}

void CookingView::handBack() {
    // The popup closes first, so the room is told of that before it gets the hint, and the food
    // too unless that was served earlier.
    leave();
    serveFood();
    pointAtFood();
}

void CookingView::serveFood() {
    // The flag is set before the room is looked up: without a room the step still counts as done
    // and is not tried again.
    if (std::exchange(served_, true)) return;
    if (Level1View* room = Level1View::Level1ViewInstance.get()) room->serveFood(food_);
}

void CookingView::pointAtFood() {
    if (std::exchange(pointed_, true)) return;
    if (Level1View* room = Level1View::Level1ViewInstance.get()) room->pointAtFood(food_);
}

void CookingView::leave() {
    // A second call stops here, so onCookingClosed reaches the room once.
    if (isRemoved()) return;
    remove();
    if (Level1View* room = Level1View::Level1ViewInstance.get()) room->onCookingClosed();
}

}  // namespace babbelwin
