// What the gear menu's buttons and Next do.
#include "framework/game.h"
#include "framework/layers/button_layer.h"
#include "framework/wiring.h"

namespace babbelwin {
namespace {

constexpr float kNextWaitSeconds = 2.5F;
// Marks the wait among this layer's actions, which is how isNextUnderWay() finds it.
constexpr int kNextWaitTag = 1;
constexpr float kStepEndSeconds = 0.5F;

constexpr int kBalloonsInARow = 4;
constexpr float kSecondRowWait = 0.8F;
constexpr float kBalloonScale = 2;
// The dice roll whole numbers, so rise times are kept in tenths of a second: a roll of 17 gives
// 1.7 s.
constexpr int kQuickestRiseTenths = 10;
constexpr int kSlowestRiseTenths = 29;
constexpr float kTenthsPerSecond = 10;

// From its resting size, so that quick presses do not blow the button up.
void bumpButton(Node& button) {
    button.setScale(fitScale());
    QuibEffectManager::playBigToSmall(button);
}

void goToMap() {
    screens().changeScene(SCENE_MAP, true);
}

}  // namespace

// changeScene() turns back early while a newly opened trophy is pending; the menu has closed by
// then and the click still sounds.
void QuibButtonLayer::leaveFor(CURRENTSCENE scene) {
    closeMenu();
    screens().changeScene(scene, true);
    sound().onPlayEffect(kClickSound);  // afterwards, because the switch stops all effects
}

void QuibButtonLayer::onHome() {
    leaveFor(SCENE_HOME);
}

void QuibButtonLayer::onMap() {
    leaveFor(SCENE_MAP);
}

void QuibButtonLayer::onCollect() {
    addWired(QuibUiLayer::getInstance(), Wiring::getInstance().album);
    sound().onPlayEffect(kClickSound);
    for (const float wait : {0.0F, kSecondRowWait}) {
        for (int number = 1; number <= kBalloonsInARow; ++number) releaseBalloon(number, wait);
    }
    sound().onPlayEffect(kCheerSound);
}

// Both rows are created at once, and the second waits below the window. In a window 1000 wide the
// four balloons stand at 200, 400, 600 and 800. Each rolls its own rise time, so a row spreads out
// as it climbs, and each removes itself at the end.
void QuibButtonLayer::releaseBalloon(int number, float wait) {
    Sprite& balloon = add(create<Sprite>(numbered("common/qiu", number, ".png")));  // qiu: ball
    balloon.setScale(kBalloonScale * fitScale());
    const float halfHeight = balloon.box().size.height / 2;
    balloon.setPosition(
        {windowSize().width / (kBalloonsInARow + 1) * static_cast<float>(number), -halfHeight});
    const float seconds =
        static_cast<float>(dice().between(kQuickestRiseTenths, kSlowestRiseTenths)) / kTenthsPerSecond;
    balloon.run(
        sequence({delay(wait), moveBy(seconds, {0, windowSize().height + halfHeight}), removeSelf()}));
}

void QuibButtonLayer::onMusicOff() {
    sound().onPlayEffect(kClickSound);
    sound().onStopSound();
    showMusicButtons();
}

void QuibButtonLayer::onMusicOn() {
    sound().onPlayEffect(kClickSound);
    sound().onPlaySound();
    showMusicButtons();
}

// Both buttons follow the one sound state, so exactly one of them shows. Call this after the state
// may have changed.
void QuibButtonLayer::showMusicButtons() {
    musicOnItem_->setVisible(sound().isSoundOn());
    musicOffItem_->setVisible(!sound().isSoundOn());
}

void QuibButtonLayer::onSave() {
    addWired(QuibUiLayer::getInstance(), Wiring::getInstance().photoPopup);
    sound().onPlayEffect(kClickSound);
    bumpButton(*saveItem_);
}

void QuibButtonLayer::onCommon() {
    // The hook is optional; without it the button only clicks and bumps.
    if (const auto& showCommon = Wiring::getInstance().showCommon) showCommon();
    sound().onPlayEffect(kClickSound);
    bumpButton(*commonItem_);
}

void QuibButtonLayer::onNextVisible(bool visible) {
    nextItem_->setVisible(visible);
    if (!visible) return;
    effects().addParticle(kLittleStars, *nextItem_);
    sound().onPlayEffect(kChimeSound);
}

// The tagged action is itself the record, so there is no flag to reset when the wait ends.
bool QuibButtonLayer::isNextUnderWay() const {
    return hasAction(kNextWaitTag);
}

// A second press within the wait still closes the menu, hides Next and clicks, but starts no
// second cheer and does not call the scene's hook again.
void QuibButtonLayer::onNext() {
    closeMenu();
    nextItem_->setVisible(false);
    sound().onPlayEffect(kClickSound);
    // A screen may show Next again within the wait; the wait under way already leads on.
    if (isNextUnderWay()) return;
    QuibMainLayer::getInstance().add(create<StepEndView>());
    // Looked up before the hook runs, and the follow-up is chosen at the press. A scene change
    // during the wait therefore does not swap in another scene's follow-up.
    const SceneWiring& wiring = Wiring::getInstance().scenes[screens().getCurrentScene()];
    if (wiring.onNext) wiring.onNext();
    // On this layer, so that a scene switch in the meantime does not end the wait.
    run(sequence({delay(kNextWaitSeconds), call(wiring.afterNext ? wiring.afterNext : goToMap)}),
        kNextWaitTag);
}

void StepEndView::onRun() {
    // tang: sweets
    for (const std::string_view file :
         {"particle_tang3.plist", "particle_xingxing.plist", "particle_tang1.plist"}) {
        // The particles go to the effect layer, so they can outlast this view's half second.
        effects().addParticle(file, windowSize().middle());
    }
    run(sequence({delay(kStepEndSeconds), removeSelf()}));
    sound().onPlayEffect("guoguan.mp3");  // guoguan: stage cleared
}

}  // namespace babbelwin
