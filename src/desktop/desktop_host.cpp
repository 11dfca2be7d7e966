#include "desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr std::string_view kHelperClass = "org/vantix/lib/VantixHelper";
constexpr std::string_view kLogTag = "host";
// The names of photos are "photo-<number>.png", with no zeros in front of the number.
struct PhotoName {
    std::string_view beforeNumber;
    std::string_view afterNumber;
};
constexpr PhotoName kPhotoName{"photo-", ".png"};
// The digits of the longest number that counts, every one of which a 64-bit count holds: a name with more is
// not this game's, and the game never comes to one, as after the largest such number it counts from 1 again.
constexpr std::size_t kPhotoNumberDigits = 19;
constexpr std::uint64_t kLargestPhotoNumber = 9'999'999'999'999'999'999U;
static_assert(kPhotoNumberDigits <= std::numeric_limits<std::uint64_t>::digits10);
// Names looked at for one photo, in a few milliseconds, so that a folder that seems to hold every name
// cannot keep the game looking. The first is free unless the folder cannot be read, or photos come from
// elsewhere while the game looks.
constexpr int kPhotoNamesTried = 10000;

struct Method {
    std::string_view name;
    std::string_view signature = "()V";
    friend bool operator==(const Method&, const Method&) = default;
};

constexpr Method kExit{"onExit"};
constexpr Method kPhotoPath{"getSDPictures", "()Ljava/lang/String;"};
constexpr std::array kOnlyLogged{
    Method{"onCommon"},
    Method{"showCommon"},
    Method{"onMore"},
    Method{"onAllInit"},
    Method{"onApp", "(Ljava/lang/String;)V"},
    Method{"onDownApp", "(Ljava/lang/String;)V"},
    Method{"savePrintScreen"},
    Method{"sendEmailPrintScreen"},
};

// The number of one of this game's photos, from its name.
std::optional<std::uint64_t> photoNumberOf(std::string_view name) {
    if (name.size() < kPhotoName.beforeNumber.size() + kPhotoName.afterNumber.size() ||
        !name.starts_with(kPhotoName.beforeNumber) || !name.ends_with(kPhotoName.afterNumber))
        return {};
    name.remove_prefix(kPhotoName.beforeNumber.size());
    name.remove_suffix(kPhotoName.afterNumber.size());
    if (name.empty() || name.size() > kPhotoNumberDigits || name.front() == '0') return {};
    std::uint64_t number = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (failure != std::errc{} || end != name.data() + name.size()) return {};
    return number;
}

// 0 for a folder without photos; nothing for one that cannot be listed.
std::optional<std::uint64_t> highestPhotoNumberIn(const std::filesystem::path& folder) {
    std::uint64_t highest = 0;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        highest = std::max(highest, photoNumberOf(entry->path().filename().string()).value_or(0));
    }
    if (failure) return {};
    return highest;
}

}  // namespace

std::optional<std::string> DesktopHost::call(const HostCall& call) {
    if (call.className != kHelperClass) return {};
    const Method method{call.method, call.signature};
    if (method == kPhotoPath) return newPhotoPath();
    if (method == kExit) {
        wantsToQuit_ = true;
    } else if (std::ranges::find(kOnlyLogged, method) != kOnlyLogged.end()) {
        logLine(call.method + ": nothing more to do on a desktop", LogLevel::Info, kLogTag);
    } else {
        return {};
    }
    return "";
}

std::string DesktopHost::newPhotoPath() {
    std::string trouble = makeFolders(picturesFolder_);
    // After every photo that is there, so that none of a run is lost however many the folder holds. The
    // folder may be large, so it is listed once; a photo that comes from elsewhere later is passed by name.
    if (trouble.empty() && !listed_) {
        const std::optional<std::uint64_t> highest = highestPhotoNumberIn(picturesFolder_);
        lastPhotoNumber_ = std::max(lastPhotoNumber_, highest.value_or(0));
        listed_ = highest.has_value();
    }
    for (int tried = 0; tried < kPhotoNamesTried && trouble.empty(); ++tried) {
        lastPhotoNumber_ = lastPhotoNumber_ < kLargestPhotoNumber ? lastPhotoNumber_ + 1 : 1;
        const auto path =
            picturesFolder_ / (std::string(kPhotoName.beforeNumber) + std::to_string(lastPhotoNumber_) +
                               std::string(kPhotoName.afterNumber));
        // A link counts as taken, even one to nowhere.
        std::error_code failure;
        const auto found = std::filesystem::symlink_status(path, failure);
        if (found.type() == std::filesystem::file_type::not_found) failure.clear();
        if (failure) {
            trouble = failure.message();
        } else if (!std::filesystem::exists(found)) {
            logLine("the photo goes to " + path.string(), LogLevel::Info, kLogTag);
            return path;
        }
    }
    if (trouble.empty()) trouble = "none of the next " + std::to_string(kPhotoNamesTried) + " names is free";
    logLine("cannot keep photos in " + picturesFolder_.string() + ": " + trouble, LogLevel::Error, kLogTag);
    return "";
}

}  // namespace babbelwin
