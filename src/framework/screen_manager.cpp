#include "framework/screen_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/heap.h"
#include "framework/game.h"
#include "framework/layers/loading_view.h"
#include "framework/state/local_manager.h"
#include "framework/state/records.h"
#include "framework/wiring.h"

namespace babbelwin {
namespace {

constexpr int kCurtainZ = 200;
// The waits between the steps that the curtain hides.
constexpr float kUntilEmptied = 0.3F;
constexpr float kUntilPurged = 0.3F;
constexpr float kUntilBuilt = 0.5F;
constexpr float kUntilCleared = 0.1F;

void removeOldScreen() {
    QuibMainLayer::getInstance().removeChildren();
    QuibBgLayer::getInstance().removeChildren();
}

void forgetOldScreen() {
    assets().purge();
    giveBackFreedMemory();
}

void removeOldScreenAndPopups() {
    removeOldScreen();
    QuibUiLayer::getInstance().removeChildren();
    // The old screen played on while the curtain fell; what it began in that time must not outlast it.
    effects().removeHeads();
    sound().stopAllLoops();
}

}  // namespace

void QuibScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    if (scene != SCENE_TROPHY && TrophyManager::getInstance().getIsNewOpenTrophy()) return;
    scene_ = scene;
    effects().setIsScreenStar(false);
    effects().removeChildren();
    sound().onStopAllEffect();
    QuibLocalManager::onReadLocal();
    if (withLoading) {
        changeBehindCurtain();
    } else {
        removeOldScreen();
        loadingCallBack();
    }
}

void QuibScreenManager::changeBehindCurtain() const {
    // The curtain takes only new touches. A finger that is already down, as a toddler's rests on a button,
    // must not act when it lifts, nor open anything behind the curtain or on the new screen.
    Engine::current().input().withdrawFingers();
    LoadingView& curtain = effects().add(create<LoadingView>(), kCurtainZ);
    curtain.setName(kCurtainName);
    // The photo popup hides the effect layer, and it stays open until the curtain has fallen.
    effects().setVisible(true);
    curtain.run(sequence({delay(kUntilEmptied), call(removeOldScreenAndPopups),     //
                          delay(kUntilPurged), call(forgetOldScreen),               //
                          delay(kUntilBuilt), call([this] { loadingCallBack(); }),  //
                          delay(kUntilCleared), call([&curtain] { curtain.onClear(); })}));
}

void QuibScreenManager::loadingCallBack() const {
    buttons().changeScene();
    const SceneWiring& wiring = Wiring::getInstance().scenes[scene_];
    if (wiring.prepare) wiring.prepare();
    if (wiring.view) QuibMainLayer::getInstance().addUINode(wiring.view());
}

float QuibScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float QuibScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float QuibScreenManager::getScreenNodeScaleX(const Node& node) {
    return node.scaleX() * (node.parent() != nullptr ? getScreenNodeScaleX(*node.parent()) : 1);
}

float QuibScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.scaleY() * (node.parent() != nullptr ? getScreenNodeScaleY(*node.parent()) : 1);
}

bool QuibScreenManager::getScreenNodeVisible(const Node& node) {
    return node.parent() == nullptr || node.parent()->isShown();
}

}  // namespace babbelwin
