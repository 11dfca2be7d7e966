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

// What follows the opening quote on the last line that gives the pictures folder, as the last is the one
// that counts when the shell reads the file.
std::optional<std::string> picturesValue(const std::string& folders) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    std::optional<std::string> value;
    std::istringstream lines(folders);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, kKey.size(), kKey) == 0)
            value = line.substr(start + kKey.size());
    }
    return value;
}

// The folder that a word in double quotes names, read as the shell reads it: "$HOME" at its start is the
// home folder, a backslash before $ ` " or \ stands for that character, and the word ends at its closing
// quote, after which a comment may follow. Empty if it names no folder: it has no closing quote, it is
// relative, or it holds a NUL, which would cut it short.
path folderNamedBy(std::string_view quoted) {
    constexpr std::string_view kHome = "$HOME";
    constexpr std::string_view kEscaped = "$`\"\\";
    const bool fromHome = quoted.starts_with(kHome) && quoted.size() > kHome.size() &&
                          (quoted[kHome.size()] == '/' || quoted[kHome.size()] == '"');
    std::string word = fromHome ? homeFolder().string() : "";
    for (std::size_t at = fromHome ? kHome.size() : 0; at < quoted.size(); ++at) {
        const bool usable = word.starts_with('/') && word.find('\0') == std::string::npos;
        if (quoted[at] == '"') return usable ? path(word) : path();
        if (quoted[at] == '\\' && at + 1 < quoted.size() && kEscaped.find(quoted[at + 1]) != kEscaped.npos)
            ++at;
        word += quoted[at];
    }
    return {};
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
