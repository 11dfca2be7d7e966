/*
 * Brings the game up on the engine that is current and sets its first view. onLaunch goes in a
 * fixed order, as later steps use what earlier ones set up: the view that opens last needs the
 * layers that QuibMain::onRun has put into the running scene. Going to the background and back
 * only switches the engine's animating flag.
 */
#include "app/game_application.h"

#include "app/wiring.h"
#include "engine/assets/assets.h"
#include "framework/game.h"
#include "framework/state/local_manager.h"
#include "host/catalogue/app_manager.h"
#include "host/privacy/yin_si_view.h"
#include "host/sdk_manager.h"
#include "host/server.h"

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

// The scene takes shared ownership of the singleton, so a shared_ptr must already own the layer.
template <class LayerType>
void addLayer() {
    runningScene().add(LayerType::getInstance().shared_from_this());
}

void requestCatalogue() {
    AppManager& catalogue = AppManager::getInstance();
    catalogue.addXinAppHttp();
    catalogue.addHuoBaoAppHttp();
    catalogue.addTuiChuAppHttp();
}

}  // namespace

GlAttributes GameApplication::glAttributes() const {
    return kGlAttributes;
}

bool GameApplication::onLaunch() {
    Engine& engine = Engine::current();
    if (!engine.backends().display->isOpen()) engine.openDisplay(kWindowTitle);
    wireGame();
    recallInstalledApps();
    QuibMain::onRun();
    // Before the requests, as the catalogue comes from this address.
    Server::getInstance().setAddress(server_);
    requestCatalogue();
    if (YinSiView::hasConsent()) {
        screens().changeScene(SCENE_LOGO, false);
    } else {
        // Without consent no scene is opened here: the view goes straight onto the main layer.
        QuibMainLayer::getInstance().addUINode(create<YinSiView>());
    }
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
