/*
 * Launches the game on a bench for tests, takes them straight into a scene, and searches the node
 * tree for them.
 */
#include "autoplay/game.h"

#include "app/start.h"
#include "framework/layers/loading_view.h"
#include "host/sdk_manager.h"

namespace babbelwin {

Game::Game(const BenchOptions& options, Parent parent) : Bench(options) {
    if (parent == Parent::Known) {
        // These must be in the store before the launch below, or the game would start without
        // them.
        for (const char* key : {"yinsi_agree", "has_pingfen"}) store().setBool(key, true);
    }
    // As in a new process, on a device whose apps the host has not yet reported.
    reportInstalledApps("");
    engine().launch(startGame(options.server));
}

void Game::enter(CURRENTSCENE scene, bool twins) {
    constexpr double kMenuFoldsAway = 0.45;
    if (buttons().isMenuOpen()) wait(kMenuFoldsAway);
    gameData().setXuanZeType(twins ? XUANZE_TWINS : XUANZE_ONE_BABY);
    buttons().onNextVisible(false);
    screens().changeScene(scene, false);
}

std::vector<Node*> allNodes(Node& root) {
    std::vector<Node*> nodes{&root};
    // The list grows as it is read, so the nodes come level by level. An index stays valid when
    // insert moves the elements, where an iterator might not.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::vector<Node*> children = nodes[i]->children();
        nodes.insert(nodes.end(), children.begin(), children.end());
    }
    return nodes;
}

bool isWithinReach(const Node& node) {
    const Vec2 middle = middleOf(node);
    return Rect{{}, windowSize()}.contains(middle) && QuibBaseView::getIsClickNode(node, middle);
}

bool isCurtainDown() {
    return findInScene<LoadingView>(effects()) != nullptr;
}

}  // namespace babbelwin
