/*
 * Judges a mixer by the samples it puts out. The fixture writes short flat sounds and points SDL's
 * disk driver at a file in the same temporary folder; a test then starts and stops sounds and
 * waits until the newest samples in that file all equal an expected sum. The levels 1, 100 and
 * 1000 add up without ambiguity, so 1101 means that all three play. SDL reads the environment when
 * audio is opened, so the mixer has to be made after the fixture.
 */
#include "engine/audio/mixer_audio.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/assets/assets.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSampleRate = 44100;

std::string littleEndian(int value, int bytes) {
    std::string text;
    // The cast keeps the low eight bits, so the lowest byte comes first: 1000 in two bytes is E8
    // 03.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

// A WAV file whose samples all have one value; in stereo, so that no conversion rounds them.
std::string flatWave(int level, int samples) {
    const std::string format = littleEndian(1, 2) + littleEndian(2, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(4 * kSampleRate, 4) + littleEndian(4, 2) + littleEndian(16, 2);
    std::string chunks = "WAVEfmt " + littleEndian(16, 4) + format + "data" + littleEndian(4 * samples, 4);
    const std::string pair = littleEndian(level, 2) + littleEndian(level, 2);
    for (int i = 0; i < samples; ++i) chunks += pair;
    // The length counts what follows it: for 777 pairs, 36 bytes of headers and 3108 of samples.
    return "RIFF" + littleEndian(static_cast<int>(chunks.size()), 4) + chunks;
}

// SDL's disk driver writes what would be heard into a file. The sounds are flat and named after their
// levels, so the value of a sample tells which of them are playing.
class Sound : public testing::Test {
protected:
    Sound() {
        // 777 pairs last about 18 ms, so a loop passes its seam several times within one check.
        for (const int level : {1, 100, 1000}) folder.write(std::to_string(level), flatWave(level, 777));
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
    }
    ~Sound() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::vector<std::int16_t> heard() const {
        const std::string bytes = folder.read("heard");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    // Whether the sound from now on comes to stay at `level`, over several rounds of any loop.
    bool settlesAt(int level) const {
        constexpr int kSteadySamples = 8000;
        // Waiting for this many new samples keeps what was heard before the call out of the
        // window. In stereo, 8000 values are 4000 pairs, over five rounds of 777, so a gap at the
        // seam would spoil every window.
        const std::size_t earliestEnd = heard().size() + kSteadySamples;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
            const auto samples = heard();
            if (samples.size() < earliestEnd) continue;
            if (std::count(samples.end() - kSteadySamples, samples.end(), level) == kSteadySamples)
                return true;
        }
        return false;
    }

    CapturedLog log;
    TemporaryFolder folder;
    std::shared_ptr<Assets> art = std::make_shared<Assets>(folder.path());
};

TEST_F(Sound, LoopsWithoutAGapUntilStopped) {
    MixerAudio audio(art);
    const EffectId ended = audio.playEffect("1", false);
    audio.playMusic("1000");
    EXPECT_TRUE(settlesAt(1000));
    const EffectId first = audio.playEffect("100", true);
    audio.playEffect("1", true);
    // This sound was over after 18 ms. Stopping it by its old id must leave both loops playing:
    // 1000 + 100 + 1.
    audio.stopEffect(ended);
    EXPECT_TRUE(settlesAt(1101));
    audio.stopEffect(first);
    EXPECT_TRUE(settlesAt(1001));
    audio.stopAllEffects();
    EXPECT_TRUE(settlesAt(1000));
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(Sound, NoLoopIsLostInADin) {
    // The silent sound outlasts the ten seconds that settlesAt waits, so its 40 copies play beside
    // the 40 loops and add nothing to 40 * 100.
    folder.write("long", flatWave(0, 20 * kSampleRate));
    MixerAudio audio(art);
    for (int i = 0; i < 40; ++i) {
        audio.playEffect("100", true);
        audio.playEffect("long", false);
    }
    EXPECT_TRUE(settlesAt(4000));
}

TEST_F(Sound, ALoopPlaysOnWhenItsSamplesAreCrowdedOut) {
    MixerAudio audio(art);
    audio.playEffect("100", true);
    const std::string half = flatWave(0, 50 * kSampleRate);
    for (const char* name : {"a", "b"}) {
        folder.write(name, half);
        audio.preloadEffect(name);
    }
    audio.playEffect("1", true);
    EXPECT_TRUE(settlesAt(101));
}

TEST_F(Sound, SuspendingHoldsEverythingAndKeepsTheGamesOwnPause) {
    MixerAudio audio(art);
    audio.playMusic("1000");
    audio.playEffect("100", true);
    audio.pauseMusic();
    EXPECT_TRUE(settlesAt(100));
    audio.setSuspended(true);
    audio.playEffect("1", true);
    audio.resumeMusic();
    EXPECT_TRUE(settlesAt(0));
    // The last word given while suspended counts: the music stays paused afterwards, which leaves
    // 100 + 1.
    audio.pauseMusic();
    audio.setSuspended(false);
    EXPECT_TRUE(settlesAt(101));
    audio.resumeMusic();
    EXPECT_TRUE(settlesAt(1101));
}

TEST_F(Sound, AMissingFileIsAnErrorAndADamagedOneIsLogged) {
    folder.write("damaged.mp3", "no sound");
    {
        // The block ends the mixer before the log is read; two plays of the damaged file must give
        // exactly one line.
        MixerAudio audio(art);
        EXPECT_THROW(audio.playEffect("missing", false), Error);
        audio.playEffect("damaged.mp3", false);
        audio.playEffect("damaged.mp3", true);
    }
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("damaged.mp3")));
}

TEST_F(Sound, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    // Without a device the ids still differ and a missing file still throws.
    const auto audio = openAudio(art);
    EXPECT_NE(audio->playEffect("1", true), audio->playEffect("1", true));
    EXPECT_THROW(audio->playMusic("missing"), Error);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace babbelwin
