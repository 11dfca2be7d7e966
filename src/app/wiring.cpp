#include "app/wiring.h"

#include "framework/game.h"
#include "framework/wiring.h"

namespace babbelwin {
namespace {

template <class View>
Ref<Node> make() {
    return create<View>();
}

void prepareTitle() {
    sound().onPlayBgSound("sound/bg.mp3");
    if (!gameData().getFirstHome()) {
        gameData().setFirstHome(true);
    }
    effects().setIsScreenStar(true);
}

void wireScreens(Wiring& wiring) {
    wiring.scenes[SCENE_HOME].prepare = prepareTitle;
}

void wireLevels(Wiring& wiring) {
    wiring.scenes[SCENE_LEVEL1] = {};

    wiring.scenes[SCENE_LEVEL2] = {};

    wiring.scenes[SCENE_LEVEL3] = {};

    wiring.scenes[SCENE_LEVEL4] = {};

    wiring.scenes[SCENE_LEVEL5] = {};

    wiring.scenes[SCENE_LEVEL6] = {};
}

void wireHostServices(Wiring& wiring) {
    wiring.showCommon = {};
}

}  // namespace

void wireGame() {
    Wiring& wiring = Wiring::getInstance();
    wireScreens(wiring);
    wireLevels(wiring);
    wireHostServices(wiring);
}

}  // namespace babbelwin
