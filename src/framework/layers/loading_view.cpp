/*
 * Fades two pictures in over half a second, then stays until onClear() tiles the whole curtain
 * away and removes it.
 */
#include "framework/layers/loading_view.h"

#include "engine/scene/sprite.h"
#include "framework/screen_manager.h"

namespace babbelwin {
namespace {

constexpr float kFadeInSeconds = 0.5F;
constexpr float kClearSeconds = 1.5F;
constexpr int kTilesAcross = 8;

}  // namespace

void LoadingView::onEnter() {
    listen({.began = [](const Touch&) { return true; }});
    // Stretched on each axis separately to fill the window, while the second picture takes one
    // scale for both and keeps its shape.
    fadeIn("logo_bj.png")  // bj, beijing: background
        .setScale({QuibScreenManager::getScreenFullScaleX(kWideDesignSize.width),
                   QuibScreenManager::getScreenFullScaleY(kWideDesignSize.height)});
    fadeIn("logo_cn.png").setScale(QuibScreenManager::getScreenSmallScale(kWideDesignSize));
}

Node& LoadingView::fadeIn(std::string_view picture) {
    Sprite& sprite = add(create<Sprite>(picture));
    sprite.setPosition(windowSize().middle());
    sprite.setOpacity(0);
    sprite.run(fadeTo(kFadeInSeconds, kOpaque));
    return sprite;
}

void LoadingView::onClear() {
    run(sequence({fadeTilesToTopRight(kClearSeconds, kTilesAcross, kTilesAcross), removeSelf()}));
}

}  // namespace babbelwin
