#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace babbelwin {

// Keeps SDL's audio running. An Error if it has no driver.
class SoundSystem {
public:
    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();
};

// The sound device, through SDL2_mixer. Music is streamed. Effects are decoded whole, which takes time, and
// those heard last are kept. A damaged sound is logged and not played.
class Mixer {
public:
    // Without a sound device it is an Error.
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void playMusic(const std::filesystem::path& file);
    void setMusicPaused(bool paused);
    void stopMusic();

    void playEffect(EffectId id, const std::filesystem::path& file, bool loop);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void preloadEffect(const std::filesystem::path& file) { decode(file); }

    void setSuspended(bool suspended);

private:
    struct Music;
    struct Decoded {
        std::shared_ptr<Mix_Chunk> samples;
        std::uint64_t lastUse = 0;
    };
    // What one channel plays.
    struct Voice {
        std::shared_ptr<Mix_Chunk> samples;
        EffectId id = 0;
        bool loops = false;
    };

    std::shared_ptr<Mix_Chunk> decode(const std::filesystem::path& file);
    void forgetOldEffects();
    int findChannel();
    void stopChannel(int channel);
    void applyMusicPause() const;

    SoundSystem system_;
    std::unique_ptr<Music> music_;
    std::map<std::filesystem::path, Decoded> decoded_;
    std::vector<Voice> voices_;
    std::uint64_t uses_ = 0;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

}  // namespace babbelwin
