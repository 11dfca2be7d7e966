#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace babbelwin {

inline constexpr std::string_view kClickSound = "click_btn.mp3";
inline constexpr std::string_view kChimeSound = "lingling.mp3";  // lingling: ting-a-ling
inline constexpr std::string_view kCheerSound = "hecai.mp3";     // hecai: cheering

struct LOOPEFFECT {
    std::string name;
    EffectId soundId = 0;
};

// The game's only way to the speaker, and the switch that silences it for the rest of the run.
class QuibSoundManager : public Singleton<QuibSoundManager> {
public:
    void onPlayEffect(std::string_view file) const;
    static void onPreloadEffect(std::string_view file);
    void onStopAllEffect();

    void onPlayLoopEffect(std::string_view file);
    // Stops one loop of that name: the oldest, if it was started more than once.
    void onStopLoopEffect(std::string_view file);
    void stopAllLoops();
    bool isLooping(std::string_view file) const;

    void onPlayBgSound(std::string_view file) const;
    // Pause and resume the music around a tune of a level's own.
    void onStopBgSoundAD() const;
    void onPlayBgSoundAD() const;

    bool isSoundOn() const { return soundOn_; }
    void onStopSound();
    void onPlaySound();

private:
    std::vector<LOOPEFFECT>::const_iterator findLoop(std::string_view file) const;

    bool soundOn_ = true;
    std::vector<LOOPEFFECT> loops_;  // only those that are playing
};

}  // namespace babbelwin
