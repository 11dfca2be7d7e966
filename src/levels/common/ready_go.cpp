#include "levels/common/ready_go.h"

#include <utility>

#include "framework/game.h"
#include "levels/common/veil.h"

namespace babbelwin {
namespace {

constexpr float kFadeInSeconds = 0.3F;
constexpr float kButtonPulseScale = 1.1F;

constexpr float kDigitInSeconds = 0.5F;
constexpr float kDigitOutSeconds = 0.1F;
constexpr float kWaitForTwo = 0.6F;
constexpr float kWaitForOne = 1.3F;

Action flashAfter(float wait) {
    return sequence(
        {delay(wait), fadeTo(kDigitInSeconds, OPACITY_DONE), fadeTo(kDigitOutSeconds, OPACITY_ARMED)});
}

}  // namespace

ReadyGo::ReadyGo(QuibBaseView& game, Options options) : game_(game), options_(std::move(options)) {}

void ReadyGo::onCreate() {
    layout_ =
        add(QuibReaderManager::getActionNodeFromStudio("ReadyGo.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    for (const std::string_view name : {"3", "2", "1", "Go", "again"}) part(name).setOpacity(OPACITY_ARMED);
    part(kVeil).setOpacity(OPACITY_ARMED);
    spreadVeil(part(kVeil), kFadeInSeconds);
    button().run(sequence(
        {fadeTo(kFadeInSeconds, OPACITY_DONE), call(options_.onButtonReady), pulse(kButtonPulseScale)}));
}

bool ReadyGo::onTouchBegan(const Touch& touch) {
    if (button().opacity() != OPACITY_DONE || !QuibBaseView::getIsClickNode(button(), touch.location))
        return false;
    countDown();
    return true;
}

void ReadyGo::countDown() {
    game_->onPlayEffect("daojishi.mp3");  // countdown
    button().stopActions();
    button().setOpacity(OPACITY_ARMED);
    part("3").run(flashAfter(0));
    part("2").run(flashAfter(kWaitForTwo));
    part("1").run(sequence({flashAfter(kWaitForOne), call([this] { game_->onPlayEffect("readygo.mp3"); }),
                            delay(options_.startDelay), call([this] { start(); })}));
}

void ReadyGo::start() {
    remove();
    if (options_.onStart) options_.onStart();
}

}  // namespace babbelwin
