/*
 * Answers the audio calls without a device or a thread: those that name a file locate it and drop
 * the path, and the others do nothing.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

namespace babbelwin {

// Plays nothing, but still insists that every sound exists.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(std::shared_ptr<Assets> assets) : assets_(std::move(assets)) {}

    void playMusic(std::string_view file) override { assets_->locate(file); }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}

    EffectId playEffect(std::string_view file, bool /*loop*/) override {
        assets_->locate(file);
        // Counts from 1 as MixerAudio does, so playing one file twice still gives two different
        // ids.
        return ++lastId_;
    }
    void stopEffect(EffectId /*id*/) override {}
    void stopAllEffects() override {}
    void preloadEffect(std::string_view file) override { assets_->locate(file); }

    void setSuspended(bool /*suspended*/) override {}

private:
    std::shared_ptr<Assets> assets_;
    EffectId lastId_ = 0;
};

}  // namespace babbelwin
