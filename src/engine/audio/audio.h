#pragma once

#include <memory>
#include <string_view>

namespace babbelwin {

class Assets;

using EffectId = unsigned;

// Sounds go by their names in the search paths; one that is missing is an Error.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts from the beginning, and loops.
    virtual void playMusic(std::string_view file) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;

    // An id is never used twice, so stopping an effect that has ended does nothing.
    virtual EffectId playEffect(std::string_view file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(std::string_view file) = 0;

    // For the host, while the game is out of sight: holds all sound, apart from the game's own pausing.
    virtual void setSuspended(bool suspended) = 0;
};

// The sound device, or silence where there is none.
std::shared_ptr<Audio> openAudio(std::shared_ptr<Assets> assets);

}  // namespace babbelwin
