#pragma once

#include <functional>
#include <map>

#include "engine/engine.h"
#include "framework/screen_manager.h"

namespace babbelwin {

using ViewFactory = std::function<Ref<Node>()>;

struct SceneWiring {
    ViewFactory view = {};
    std::function<void()> prepare = {};    // just before the view is built
    std::function<void()> onNext = {};     // as Next is pressed
    std::function<void()> afterNext = {};  // when Next's wait is over; without it the way leads to the map
};

// Everything above the framework that the framework opens. app/wiring.cpp fills it at start-up.
struct Wiring : Singleton<Wiring> {
    std::map<CURRENTSCENE, SceneWiring> scenes;
    ViewFactory album;
    ViewFactory photoPopup;
    ViewFactory trophyPopup;
    ViewFactory exitDialog;
    ViewFactory moreGamesButton;
    std::function<void()> showCommon;
};

// Builds a view and adds it; null if the factory is empty or gives none.
inline Node* addWired(Node& parent, const ViewFactory& factory) {
    const Ref<Node> view = factory ? factory() : nullptr;
    return view ? &parent.add(view) : nullptr;
}

}  // namespace babbelwin
