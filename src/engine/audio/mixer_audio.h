#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace babbelwin {

// Real sound. Decoding a long effect takes longer than a frame, so the game only finds the file and leaves
// an order; a thread beside the device's own carries the orders out, one after the other.
class MixerAudio final : public Audio {
public:
    // Without a sound device it is an Error.
    explicit MixerAudio(std::shared_ptr<Assets> assets);
    ~MixerAudio() override;

    void playMusic(std::string_view file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;

    EffectId playEffect(std::string_view file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;

    void setSuspended(bool suspended) override;

private:
    using Order = std::function<void()>;  // an empty one ends the thread

    void give(Order order);
    Order awaitOrder();

    std::shared_ptr<Assets> assets_;
    EffectId lastId_ = 0;
    Mixer mixer_;
    std::mutex mutex_;
    std::condition_variable orderGiven_;
    std::queue<Order> orders_;
    std::thread thread_;  // last, because it uses the others
};

}  // namespace babbelwin
