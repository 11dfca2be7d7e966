/*
 * Centres the logo in the window, scaled to the screen, and half a second later changes the scene
 * to the title.
 */
#include "screens/logo_view.h"

#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr float kLogoSeconds = 0.5F;

}  // namespace

void LogoView::onRun() {
    Sprite& logo = add(create<Sprite>("logo.png"));
    logo.setScale(QuibScreenManager::getScreenBigScale());
    logo.setPosition(windowSize().middle());
    after(kLogoSeconds, [] { screens().changeScene(SCENE_HOME, true); });
}

}  // namespace babbelwin
