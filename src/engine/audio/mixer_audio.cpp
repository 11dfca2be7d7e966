/*
 * Turns each call of the game into an order on a locked queue, which one thread empties in the
 * order given, so once built the mixer is worked from that thread alone. Files are located on the
 * calling thread, and just the path travels with the order.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL.h>

#include <utility>

#include "engine/assets/assets.h"

namespace babbelwin {

MixerAudio::MixerAudio(std::shared_ptr<Assets> assets)
    : assets_(std::move(assets)), thread_([this] {
          while (const Order order = awaitOrder()) order();
          SDL_TLSCleanup();  // SDL does this only for threads that it has started
      }) {}

MixerAudio::~MixerAudio() {
    // The empty order joins the back of the queue, so whatever was given before it is still
    // carried out; the join then keeps the mixer alive until that is done.
    give(nullptr);
    thread_.join();
}

void MixerAudio::playMusic(std::string_view file) {
    give([this, path = assets_->locate(file)] { mixer_.playMusic(path); });
}

void MixerAudio::pauseMusic() {
    give([this] { mixer_.setMusicPaused(true); });
}

void MixerAudio::resumeMusic() {
    give([this] { mixer_.setMusicPaused(false); });
}

void MixerAudio::stopMusic() {
    give([this] { mixer_.stopMusic(); });
}

EffectId MixerAudio::playEffect(std::string_view file, bool loop) {
    // Numbered here, so the caller has the id before the effect is decoded. A stop given right
    // afterwards queues behind the play order and so finds its effect.
    const EffectId id = ++lastId_;
    give([this, id, loop, path = assets_->locate(file)] { mixer_.playEffect(id, path, loop); });
    return id;
}

void MixerAudio::stopEffect(EffectId id) {
    give([this, id] { mixer_.stopEffect(id); });
}

void MixerAudio::stopAllEffects() {
    give([this] { mixer_.stopAllEffects(); });
}

void MixerAudio::preloadEffect(std::string_view file) {
    give([this, path = assets_->locate(file)] { mixer_.preloadEffect(path); });
}

void MixerAudio::setSuspended(bool suspended) {
    give([this, suspended] { mixer_.setSuspended(suspended); });
}

void MixerAudio::give(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push(std::move(order));
    orderGiven_.notify_one();
}

MixerAudio::Order MixerAudio::awaitOrder() {
    std::unique_lock lock(mutex_);
    // The condition also covers an order given before the wait began. The lock ends with this
    // method, before the order runs, so a long decode does not block give.
    orderGiven_.wait(lock, [this] { return !orders_.empty(); });
    Order order = std::move(orders_.front());
    orders_.pop();
    return order;
}

}  // namespace babbelwin
