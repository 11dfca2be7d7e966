#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const path list = folderFrom("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs";
    const SmallFile found = readSmallFile(list, kLargestFolderList);
    if (!found.trouble.empty())
        logLine(list.string() + " " + found.trouble + " and is passed over", LogLevel::Error);
    std::istringstream folders(found.bytes.value_or(""));
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kKey)) continue;
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (value.starts_with(kHome)) return homeFolder() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return homeFolder() / "Pictures";
}

}  // namespace babbelwin
