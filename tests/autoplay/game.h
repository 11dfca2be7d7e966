#pragma once

#include "framework/game.h"
#include "support/bench.h"

namespace babbelwin {

// The real game with its real art, launched on a bench.
class Game : public Bench {
public:
    // A parent who is `Known` has agreed and rated before, so neither prompt comes up. One who is `New` has
    // done only what the options' store says.
    enum class Parent { Known, New };

    explicit Game(const BenchOptions& options = {}, Parent parent = Parent::Known);

    // A short cut for tests: straight into a scene, without the screens before it and without the curtain.
    void enter(CURRENTSCENE scene, bool twins = false);
};

// The topmost node of a type in or below `root`, or null.
template <class T>
T* findInScene(Node& root = runningScene()) {
    const std::vector<Node*> children = root.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (T* found = findInScene<T>(**child)) return found;
    }
    return dynamic_cast<T*>(&root);
}

// `root` and all below it.
std::vector<Node*> allNodes(Node& root = runningScene());

// The current screen's view, or null between two screens.
inline Node* currentView() {
    return QuibMainLayer::getInstance().getUINode();
}

inline Vec2 middleOf(const Node& node) {
    return node.windowBox().middle();
}

// Shown, at an opacity above 0, with its middle inside the window.
bool isWithinReach(const Node& node);
bool isCurtainDown();

}  // namespace babbelwin
