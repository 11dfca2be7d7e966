#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace babbelwin {
namespace {

using std::filesystem::path;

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
    std::ifstream folders(folderFrom("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kKey)) continue;
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (value.starts_with(kHome)) return homeFolder() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return homeFolder() / "Pictures";
}

}  // namespace babbelwin
