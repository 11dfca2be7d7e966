/*
 * Supplies the steps that the games share, from the countdown to the award. onReadGoisTryAgain
 * lets the game adjust the options through prepareOverlay, then puts up the overlay, whose start
 * leads to onStartOfPlay. From there a game can start the items, the bar and the tick, and its
 * catches lead to win().
 */
#include "levels/level2/playground_game.h"

#include <utility>

#include "engine/render/particle_system.h"
#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr std::string_view kTick = "decodeTouchTimer";
// Five wins fill the level's bar for one baby, four for twins.
constexpr int kOneBabyAward = 20;
constexpr int kTwinsAward = 25;

}  // namespace

void PlaygroundGame::onReadGoisTryAgain(bool go) {
    // The pointer is weak, so it empties when the overlay goes. Until then a second call changes
    // nothing.
    if (readyGoNode_) return;
    ReadyGo::Options options{.go = go, .onStart = [this] { onStartOfPlay(); }};
    prepareOverlay(options);
    readyGoNode_ = add(create<ReadyGo>(*this, std::move(options)));
}

bool PlaygroundGame::tapOverlay(const Touch& touch) {
    return readyGoNode_ && readyGoNode_->onTouchBegan(touch);
}

void PlaygroundGame::onAddRandDownWuPin() {
    addOneItem();
    // Each call sets up just the one after it. Calling this twice from outside would start two
    // streams side by side.
    part(playground::kItems).after(items_.period, [this] { onAddRandDownWuPin(); });
}

void PlaygroundGame::addOneItem() {
    playground::addItemInItsLane(part(playground::kItems), items_);
}

void PlaygroundGame::burstSweet(Sprite& sweet) {
    sweet.setVisible(false);
    ParticleSystem& burst = add(create<ParticleSystem>("tangguo.plist"));
    burst.setTexture(sweet.texture());
    // The burst is added to the game and not to the sweet's lane, so the position is converted by
    // way of the window.
    burst.setPosition(toLocal(sweet.windowPosition()));
    burst.setScale(fitScale());
}

void PlaygroundGame::decodeTouch() {
    startTick(kTick, kTickSeconds, [this] { decodeTouchTimer(); });
}

void PlaygroundGame::stopDecodeTouch() {
    stopTick(kTick);
}

bool PlaygroundGame::win() {
    // A game that is opened from the finished picker finds Next there already, and must not add to the 100.
    if (won_ || buttons().isNextVisible() || buttons().isNextUnderWay()) return false;
    won_ = true;
    buttons().onNextVisible(true);
    // Next appears in any case, but the progress rises only for the right number of babies. A
    // OneBaby game won with twins adds nothing.
    if (awards_ == Awards::Both || awards_ == (isTwins() ? Awards::Twins : Awards::OneBaby))
        gameData().setLoadCount(gameData().getLoadCount() + (isTwins() ? kTwinsAward : kOneBabyAward));
    return true;
}

bool PlaygroundGame::winOnFullBar() {
    // The bar is tested first because win() acts at once and must not be reached before the bar is
    // full.
    if (!isFull(*jinDuTiao_) || !win()) return false;
    showSmile(part(kProgressGroup), part(kHalo));
    return true;
}

bool PlaygroundGame::takeSeat(Node& seat, const Touch& touch) {
    // The opacity tells whether the seat is free, so a filled seat refuses at once.
    if (seat.opacity() != OPACITY_ARMED || !getIsClickNode(seat, touch.location)) return false;
    seat.setOpacity(OPACITY_DONE);
    effects().removeMoveHead();
    return true;
}

bool PlaygroundGame::releaseBaby(const Touch& touch) {
    if (!isDropTaken()) {
        onDropEnd(touch);
        return false;
    }
    finishDrag();
    return true;
}

}  // namespace babbelwin
