#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/silent_audio.h"

namespace babbelwin {

enum class MusicState { Stopped, Playing, Paused };

// Notes what the game plays. Names are listed as the game gave them; a query may add or drop "sound/".
class RecordingAudio final : public SilentAudio {
public:
    using SilentAudio::SilentAudio;

    // Every effect that was started, loops too, in order.
    const std::vector<std::string>& played() const { return played_; }
    int count(std::string_view name) const;
    void forgetPlayed() { played_.clear(); }
    // The loops that are sounding now, oldest first.
    std::vector<std::string> loops() const;
    bool isLooping(std::string_view name) const;
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    const std::string& music() const { return music_; }
    MusicState musicState() const { return musicState_; }

    void playMusic(std::string_view file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override { musicState_ = MusicState::Stopped; }
    EffectId playEffect(std::string_view file, bool loop) override;
    void stopEffect(EffectId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    void preloadEffect(std::string_view file) override;

private:
    std::vector<std::string> played_;
    std::vector<std::string> preloaded_;
    std::map<EffectId, std::string> loops_;
    std::string music_;
    MusicState musicState_ = MusicState::Stopped;
};

}  // namespace babbelwin
