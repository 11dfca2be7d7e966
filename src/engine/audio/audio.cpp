#include "engine/audio/audio.h"

#include <string>
#include <utility>

#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/platform/error.h"
#include "engine/platform/log.h"

namespace babbelwin {

std::shared_ptr<Audio> openAudio(std::shared_ptr<Assets> assets) {
    // Stopping ALSA takes a tenth of a second, so without a sound card that is left until the end.
    std::shared_ptr<SoundSystem> system;
    try {
        system = std::make_shared<SoundSystem>();
        return std::make_shared<MixerAudio>(assets);
    } catch (const Error& error) {
        logLine(std::string("playing without sound: ") + error.what(), LogLevel::Info, "audio");
        return {new SilentAudio(std::move(assets)), [system](const Audio* silent) { delete silent; }};
    }
}

}  // namespace babbelwin
