#include "app/game_application.h"

#include "app/wiring.h"
#include "engine/assets/assets.h"
#include "framework/game.h"
#include "framework/state/local_manager.h"

namespace babbelwin {
namespace {

constexpr const char* kWindowTitle = "Babbelwin";
constexpr GlAttributes kGlAttributes{.redBits = 8,
                                     .greenBits = 8,
                                     .blueBits = 8,
                                     .alphaBits = 8,
                                     .depthBits = 24,
                                     .stencilBits = 8,
                                     .samples = 0};

template <class LayerType>
void addLayer() {
    runningScene().add(LayerType::getInstance().shared_from_this());
}

}  // namespace

GlAttributes GameApplication::glAttributes() const {
    return kGlAttributes;
}

bool GameApplication::onLaunch() {
    Engine& engine = Engine::current();
    if (!engine.backends().display->isOpen()) engine.openDisplay(kWindowTitle);
    wireGame();
    QuibMain::onRun();
    screens().changeScene(SCENE_LOGO, false);
    return true;
}

void GameApplication::onBackground() {
    Engine::current().setAnimating(false);
}

void GameApplication::onForeground() {
    Engine::current().setAnimating(true);
}

void QuibMain::onRun() {
    for (const char* path : {"common", "sound", "particle"}) assets().addSearchPath(path);
    QuibLocalManager::onReadLocal();
    addLayer<QuibBgLayer>();
    addLayer<QuibMainLayer>();
    addLayer<QuibButtonLayer>();
    addLayer<QuibUiLayer>();
    addLayer<QuibEffectLayer>();
}

}  // namespace babbelwin
