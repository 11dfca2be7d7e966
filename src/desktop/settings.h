#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/geometry.h"

namespace babbelwin {

struct Settings {
    std::optional<Size> size;  // without it: 1024 x 768, or the whole screen's size
    bool fullscreen = false;
    std::string server;  // an http or https URL without a closing slash, or empty
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path picturesFolder;
};

// Nothing if the command line only asked for the help or the version, which is then printed.
// A wrong option or a missing art folder is an Error.
std::optional<Settings> readSettings(int argc, const char* const* argv);

}  // namespace babbelwin
