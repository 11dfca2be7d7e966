/*
 * Passes effects and music to the audio engine, subject to one switch. Effects asked for while the
 * switch is off are dropped, whereas music is still started and then paused. Running loops are
 * listed with the ids that the engine gave them, because callers name a loop by its file but the
 * engine stops it by id.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

namespace babbelwin {

void QuibSoundManager::onPlayEffect(std::string_view file) const {
    if (soundOn_) audio().playEffect(file, false);
}

void QuibSoundManager::onPreloadEffect(std::string_view file) {
    audio().preloadEffect(file);
}

void QuibSoundManager::onStopAllEffect() {
    audio().stopAllEffects();
    loops_.clear();
}

void QuibSoundManager::onPlayLoopEffect(std::string_view file) {
    // With the sound off nothing is listed either, so isLooping says false and the loop does not
    // begin when the sound returns.
    if (soundOn_) loops_.push_back({std::string(file), audio().playEffect(file, true)});
}

void QuibSoundManager::onStopLoopEffect(std::string_view file) {
    const auto loop = findLoop(file);
    if (loop == loops_.end()) return;
    audio().stopEffect(loop->soundId);
    loops_.erase(loop);
}

// Stops by id, one loop after another, so that single effects still sounding play to their end,
// unlike in onStopAllEffect.
void QuibSoundManager::stopAllLoops() {
    for (const LOOPEFFECT& loop : loops_) audio().stopEffect(loop.soundId);
    loops_.clear();
}

bool QuibSoundManager::isLooping(std::string_view file) const {
    return findLoop(file) != loops_.end();
}

std::vector<LOOPEFFECT>::const_iterator QuibSoundManager::findLoop(std::string_view file) const {
    return std::find_if(loops_.begin(), loops_.end(),
                        [file](const LOOPEFFECT& loop) { return loop.name == file; });
}

void QuibSoundManager::onPlayBgSound(std::string_view file) const {
    audio().playMusic(file);
    // Paused, not stopped, so that there is music to resume when the sound is switched on.
    if (!soundOn_) audio().pauseMusic();
}

void QuibSoundManager::onStopBgSoundAD() const {
    if (soundOn_) audio().pauseMusic();
}

void QuibSoundManager::onPlayBgSoundAD() const {
    if (soundOn_) audio().resumeMusic();
}

void QuibSoundManager::onStopSound() {
    soundOn_ = false;
    onStopAllEffect();
    audio().pauseMusic();
}

// Only the music comes back: onStopSound has emptied the list of loops, so a view that wants its
// loop must start it again.
void QuibSoundManager::onPlaySound() {
    soundOn_ = true;
    audio().resumeMusic();
}

}  // namespace babbelwin
