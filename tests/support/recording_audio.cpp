/*
 * Keeps a record of sound requests that tests can query: started effects go into a list, loops
 * also into a map by id, and music into a name and a state. The calls that play or preload go to
 * SilentAudio first, and playEffect files a loop under the id that comes back, so that stopEffect
 * can erase it later.
 */
#include "support/recording_audio.h"

#include <algorithm>

namespace babbelwin {
namespace {

std::string_view withoutFolder(std::string_view name) {
    constexpr std::string_view kFolder = "sound/";
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
}

int countIn(const std::vector<std::string>& names, std::string_view wanted) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        // Both sides lose the folder, so "sound/a.mp3" and "a.mp3" match whichever way round they
        // come.
        return withoutFolder(name) == withoutFolder(wanted);
    }));
}

}  // namespace

int RecordingAudio::count(std::string_view name) const {
    return countIn(played_, name);
}

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> names;
    names.reserve(loops_.size());
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

bool RecordingAudio::isLooping(std::string_view name) const {
    return countIn(loops(), name) > 0;
}

void RecordingAudio::playMusic(std::string_view file) {
    SilentAudio::playMusic(file);
    music_ = file;
    musicState_ = MusicState::Playing;
}

void RecordingAudio::pauseMusic() {
    // Without this test a stopped track could become Paused, and the next resumeMusic would set it
    // Playing.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void RecordingAudio::resumeMusic() {
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

EffectId RecordingAudio::playEffect(std::string_view file, bool loop) {
    const EffectId id = SilentAudio::playEffect(file, loop);
    played_.emplace_back(file);
    if (loop) loops_.emplace(id, file);
    return id;
}

void RecordingAudio::preloadEffect(std::string_view file) {
    SilentAudio::preloadEffect(file);
    preloaded_.emplace_back(file);
}

}  // namespace babbelwin
