/*
 * Shows a consent box that pops in, and acts as soon as a finger goes down on one of its parts.
 * Agreeing stores the consent and moves on to the logo screen; disagreeing exits and stores
 * nothing, so the question comes back at the next start.
 */
#include "host/privacy/yin_si_view.h"

#include "engine/store/store.h"
#include "framework/game.h"
#include "host/sdk_manager.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr const char* kConsentKey = "yinsi_agree";
constexpr std::string_view kOpeningSound = "yinsizhengce_res/tanchukuang.mp3";  // the box pops out
constexpr std::string_view kClosingSound = "yinsizhengce_res/tanjinkuang.mp3";  // it pops back in
constexpr float kPopInSeconds = 0.5F;
constexpr float kUntilLogo = 0.2F;

}  // namespace

bool YinSiView::hasConsent() {
    return store().getBool(kConsentKey);
}

void YinSiView::onRun() {
    sound().onPlayEffect(kOpeningSound);
    addUI(loadWideLayout("yinsizhengce_res/yinsi_view_heng.csb", ALIGN_CENTER));
    Node& panel = part("di");  // di: base
    panel.setPosition(panel.toParentSpace(windowSize().middle()));
    panel.setScale(0);
    // Touches count only after the half second of popping in, so that a stray tap cannot answer a
    // box still growing.
    panel.run(sequence({scaleTo(kPopInSeconds, 1, Ease::BackOut), call([this] { canTouch_ = true; })}));
    buttons().setVisible(false);
}

bool YinSiView::onTouchBegan(const Touch& touch) {
    // The touch is claimed but does nothing yet.
    if (!canTouch_) return true;
    if (getIsClickNode(part("di/agree"), touch.location)) {
        onAgree();
    } else if (getIsClickNode(part("di/disagree"), touch.location)) {
        QuibSDKManager::onExit();
    } else if (getIsClickNode(part("di/yinsi_lianjie"), touch.location)) {  // lianjie: link
        QuibSDKManager::onYinSiZhengCe();
    }
    return true;
}

void YinSiView::onAgree() {
    // Stored before the scene changes, so that hasConsent already answers true there.
    store().setBool(kConsentKey, true);
    sound().onPlayEffect(kClosingSound);
    getUINode()->setVisible(false);
    after(kUntilLogo, [] {
        buttons().setVisible(false);
        screens().changeScene(SCENE_LOGO, false);
    });
}

}  // namespace babbelwin
