#include "engine/audio/audio.h"

#include <string>
#include <utility>

#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/platform/error.h"
#include "engine/platform/log.h"

namespace babbelwin {

std::shared_ptr<Audio> openAudio(std::shared_ptr<Assets> assets) {
    try {
        return std::make_shared<MixerAudio>(assets);
    } catch (const Error& error) {
        logLine(std::string("playing without sound: ") + error.what(), LogLevel::Info, "audio");
        return std::make_shared<SilentAudio>(std::move(assets));
    }
}

}  // namespace babbelwin
