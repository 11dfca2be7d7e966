#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

using std::filesystem::path;

// The file holds a line for each of some eight folders.
constexpr std::size_t kLargestFolderList = std::size_t{64} << 10;

// Relative paths in these variables count as unset.
path folderFrom(const char* variable, const path& otherwise) {
    const char* value = std::getenv(variable);
    return value != nullptr && path(value).is_absolute() ? value : otherwise;
}

path homeFolder() {
    const passwd* user = getpwuid(getuid());
    return folderFrom("HOME", user != nullptr ? user->pw_dir : ".");
}

// The value that the list gives the pictures folder, if it gives one.
std::optional<std::string> picturesValue(const std::string& folders) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    std::istringstream lines(folders);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kKey)) return line.substr(kKey.size(), line.rfind('"') - kKey.size());
    }
    return {};
}

// Empty if the value names no folder: a relative path, or one that a NUL would cut short.
path folderNamedBy(const std::string& value) {
    constexpr std::string_view kHome = "$HOME/";
    if (value.find('\0') != std::string::npos) return {};
    if (value.starts_with(kHome)) return homeFolder() / value.substr(kHome.size());
    return value.starts_with('/') ? path(value) : path();
}

}  // namespace

path programFolder() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

path userDataFolder() {
    return folderFrom("XDG_DATA_HOME", homeFolder() / ".local/share");
}

// Its name depends on the user's language.
path userPicturesFolder() {
    const path list = folderFrom("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs";
    const path otherwise = homeFolder() / "Pictures";
    const SmallFile found = readSmallFile(list, kLargestFolderList);
    const std::optional<std::string> value = picturesValue(found.bytes.value_or(""));
    const path folder = value ? folderNamedBy(*value) : otherwise;
    const std::string trouble = !found.trouble.empty() ? found.trouble
                                : folder.empty()       ? "names a pictures folder that is no usable path"
                                                       : "";
    if (!trouble.empty()) logLine(list.string() + " " + trouble + " and is passed over", LogLevel::Error);
    return folder.empty() ? otherwise : folder;
}

}  // namespace babbelwin
