/*
 * Plays one piece of music and many effects through SDL2_mixer. The index of an entry in voices_
 * is its mixer channel, and the entry holds the samples for as long as the channel may need them.
 * Decoded effects are also kept in a cache of limited size, apart from the voices. The game's
 * pause of the music and the host's suspension are separate flags, and music is heard only while
 * neither is set.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/platform/error.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 a second this is about 23 milliseconds of sound.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
constexpr std::size_t kMostOneShots = 12;
constexpr std::size_t kMostDecodedBytes = std::size_t{16} << 20U;  // about 95 seconds

void reportDamaged(const std::filesystem::path& file) {
    logLine("cannot play " + file.string() + ": " + Mix_GetError(), LogLevel::Error, "audio");
}

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// On a machine without a sound card ALSA prints a page of complaints; SDL's one line says enough.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = SDL_LoadObject("libasound.so.2");  // kept, so that the handler stays set
    // Without the library or the function, nothing is changed and ALSA keeps its own handler.
    void* setter = alsa != nullptr ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setter != nullptr) reinterpret_cast<int (*)(Handler)>(setter)(ignoreComplaint);
}

std::shared_ptr<Mix_Chunk> loadSamples(const std::filesystem::path& file) {
    // Closed here, because SDL2_mixer leaves a file open that it cannot make sense of.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    &SDL_RWclose);
    // The 0 leaves closing to the pointer above. Mix_GetError gives SDL's last error, so a file
    // that could not even be opened is explained as well.
    Mix_Chunk* samples = source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
    if (samples == nullptr) reportDamaged(file);
    return {samples, &Mix_FreeChunk};
}

}  // namespace

struct Mixer::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

SoundSystem::SoundSystem() {
    quietenAlsa();
    // SDL counts these calls, so each success needs the one quit in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(SDL_GetError());
}

SoundSystem::~SoundSystem() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Mixer() {
    // Mixed at the sounds' own rate: resampling each by itself would put a seam into the loops.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
        throw Error(Mix_GetError());
    }
}

// Music, voices and cache let go of their sounds while the device is still open; closing it must
// come after them.
Mixer::~Mixer() {
    stopMusic();
    stopAllEffects();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(const std::filesystem::path& file) {
    stopMusic();
    music_ = std::make_unique<Music>(Music{{Mix_LoadMUS(file.c_str()), &Mix_FreeMusic}});
    // A failure is only logged, and the earlier music has stopped by then.
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), kForever) != 0) reportDamaged(file);
    // New music lifts the game's own pause, but while the host has suspended the sound it is
    // paused again at once.
    setMusicPaused(false);
}

void Mixer::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    applyMusicPause();
}

void Mixer::stopMusic() {
    // Freeing the stream also halts it if it is playing.
    music_.reset();
}

void Mixer::applyMusicPause() const {
    if (musicPaused_ || suspended_) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void Mixer::playEffect(EffectId id, const std::filesystem::path& file, bool loop) {
    const auto samples = decode(file);
    if (!samples) return;
    const int channel = findChannel();
    Mix_PlayChannel(channel, samples.get(), loop ? kForever : 0);
    // The pause in setSuspended reached only the channels that were playing then, so one started
    // later has to be paused by itself.
    if (suspended_) Mix_Pause(channel);
    // Only now, when the channel has moved on to the new samples, are those of its earlier voice
    // released.
    voices_[channel] = {samples, id, loop};
}

void Mixer::stopEffect(EffectId id) {
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        if (voices_[channel].id == id) stopChannel(channel);
    }
}

void Mixer::stopAllEffects() {
    for (int channel = 0; channel < std::ssize(voices_); ++channel) stopChannel(channel);
}

void Mixer::stopChannel(int channel) {
    // Halted first, because clearing the voice may free the samples that the channel was reading.
    Mix_HaltChannel(channel);
    voices_[channel] = {};
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (suspended) {
        Mix_Pause(kAllChannels);
    } else {
        Mix_Resume(kAllChannels);
    }
    // Pausing the channels does not touch the music, which has its own pause in SDL2_mixer.
    applyMusicPause();
}

// In a din the oldest one-shot gives way. A loop never does: channels are added as they are needed.
int Mixer::findChannel() {
    std::vector<int> oneShots;
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        // A paused channel still counts as playing, so effects held by a suspension keep their
        // places.
        if (Mix_Playing(channel) == 0) return channel;
        if (!voices_[channel].loops) oneShots.push_back(channel);
    }
    // With 12 one-shots playing, the next effect takes the channel with the lowest id. That is the
    // oldest only if ids are given out in rising order.
    if (oneShots.size() >= kMostOneShots) {
        return *std::min_element(oneShots.begin(), oneShots.end(),
                                 [this](int a, int b) { return voices_[a].id < voices_[b].id; });
    }
    voices_.emplace_back();
    // The answer is the new number of channels: growing from 3 to 4 gives channel 3, the index of
    // the voice just added.
    return Mix_AllocateChannels(static_cast<int>(voices_.size())) - 1;
}

std::shared_ptr<Mix_Chunk> Mixer::decode(const std::filesystem::path& file) {
    const auto [place, isNew] = decoded_.try_emplace(file);
    place->second.lastUse = ++uses_;
    // A file that failed to load is remembered as null, so it is not tried and reported again
    // while its entry lasts.
    if (!isNew) return place->second.samples;
    // The local copy keeps the samples alive, because an effect larger than the whole limit is
    // dropped from the cache at once.
    auto samples = place->second.samples = loadSamples(file);
    forgetOldEffects();
    return samples;
}

// One that is still playing lives on in its voice.
void Mixer::forgetOldEffects() {
    const auto bytesOf = [](const Decoded& effect) { return effect.samples ? effect.samples->alen : 0; };
    std::size_t bytes = 0;
    for (const auto& entry : decoded_) bytes += bytesOf(entry.second);
    // Drops the least recently used first. With 10, 4 and 5 MiB, oldest first, the total of 19 is
    // over 16, so the first goes and 9 remain.
    while (bytes > kMostDecodedBytes) {
        const auto oldest = std::min_element(decoded_.begin(), decoded_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        bytes -= bytesOf(oldest->second);
        decoded_.erase(oldest);
    }
}

}  // namespace babbelwin
