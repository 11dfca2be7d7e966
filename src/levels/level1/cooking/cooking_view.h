#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/views/drop_view.h"
#include "levels/common/sounds.h"
#include "levels/level1/food.h"

namespace babbelwin {

// The frame of a cooking game: a popup over the feeding room that ends only when its food is ready.
//
// Its layout holds the veil and the workspace, with "close" and "kuang" (frame) in it. The paths given
// to `part` begin at the workspace; what lies beside that is under `getUINode()`.
class CookingView : public QuibDropView {
public:
    FOOD_TYPE food() const { return food_; }
    Node& workspace() const;
    Node& veil() const { return getUINode()->part("hui_"); }  // hui: grey

protected:
    // `name` is the workspace's, and with ".csb" the layout's.
    CookingView(FOOD_TYPE food, std::string_view name) : food_(food), name_(name) {}

    // Sets the food's parts up. The veil covers the window by then.
    virtual void onInit() = 0;
    // Tests the targets of the dragged tool, on every move until one has taken it.
    virtual void onToolMoved(Node& tool, const Touch& touch) = 0;
    // As a rule a tool that was taken stays hidden, and `onToolPlaced` follows; any other flies back.
    virtual void onToolReleased(Node& tool, const Touch& touch);
    virtual void onToolPlaced(Node& /*tool*/) {}

    // --- Parts, by their paths

    bool isOn(std::string_view path, const Touch& touch) const;
    bool isPart(const Node& node, std::string_view path) const { return &node == &part(path); }
    bool isArmed(std::string_view path) const { return part(path).opacity() == OPACITY_ARMED; }
    bool isDone(std::string_view path) const { return part(path).opacity() == OPACITY_DONE; }
    bool isMarked(std::string_view path) const { return part(path).tag() == TAG_MARKED; }
    void hideParts(std::initializer_list<std::string_view> paths) const;
    void arm(std::initializer_list<std::string_view> paths) const;
    static void armChildren(const Node& group, std::initializer_list<std::string_view> exceptNames = {});

    // --- Tools

    // Puts a tool aside at `x`, and returns the place that it had. What waits beside the layout, or has left
    // it, is hidden too: a wide enough window would otherwise have it within reach before its turn.
    Vec2 park(std::string_view path, float x) const;
    static Action comeIn(Vec2 place, Ease ease = Ease::Linear);
    static Action goOut(Vec2 place, Ease ease = Ease::Linear);
    // Out sideways to `x`, at the height that the node has now.
    static Action slideOut(const Node& node, float x, Ease ease = Ease::Linear);
    // Starts dragging a tool if the touch is on it. Without a picture the copy has the tool's own.
    bool pickUp(std::string_view path, const Touch& touch, std::string_view picture = {});
    // Whether the point is on a target that still waits to be filled.
    static bool isFreeTarget(const Node& target, Vec2 point);
    // The target takes the dragged tool: the hint and the copy go. An empty sound is none.
    void acceptDrop(Node& target, std::string_view effect = kDropSound);
    // The usual entrance: with a sound and rocking the tool moves to `place`, then a hint leads to `target`.
    void bringInTool(Node& tool, Vec2 place, Node& target);
    static Action rockTool();
    // A looping layout of a machine at work, above the popup's own.
    Node& addRunningMachine(std::string_view file);

    // --- The end. Each step of the hand-back runs once, however often it is asked for.

    void playRecipeDone() const;
    // The three steps below in one go.
    void handBack();
    // The food goes on the room's table, and the baby who wished for it stops crying.
    void serveFood();
    // A hint shows how to feed it.
    void pointAtFood();
    // The popup goes, and the room takes touches again.
    void leave();

    static constexpr std::string_view kLidSound = "anniuA.mp3";  // anniu: button
    static constexpr std::string_view kStream = "lizhi";         // what falls from a pouring tool
    static constexpr float kFarOffStage = 1600;
    static constexpr float kToolSeconds = 0.5F;  // an entrance or an exit

    void onRun() final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    const Node& partsRoot() const override { return workspace(); }

private:
    FOOD_TYPE food_;
    std::string_view name_;
    bool served_ = false;
    bool pointed_ = false;
};

// The cooking game of a food.
Ref<CookingView> createCookingView(FOOD_TYPE food);

}  // namespace babbelwin
