#include "desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr std::string_view kHelperClass = "org/vantix/lib/VantixHelper";
constexpr std::string_view kLogTag = "host";
// Names looked at for one photo, in a few milliseconds, so that a folder that seems to hold every name
// cannot keep the game looking.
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
    std::error_code failure;
    std::filesystem::create_directories(picturesFolder_, failure);
    for (int tried = 0; tried < kPhotoNamesTried && !failure; ++tried) {
        const auto path = picturesFolder_ / ("photo-" + std::to_string(++lastPhotoNumber_) + ".png");
        // A link counts as taken, even one to nowhere.
        const auto found = std::filesystem::symlink_status(path, failure);
        if (found.type() == std::filesystem::file_type::not_found) failure.clear();
        if (std::filesystem::exists(found) || failure) continue;
        logLine("the photo goes to " + path.string(), LogLevel::Info, kLogTag);
        return path;
    }
    const std::string reason =
        failure ? failure.message()
                : "none of the next " + std::to_string(kPhotoNamesTried) + " names is free";
    logLine("cannot keep photos in " + picturesFolder_.string() + ": " + reason, LogLevel::Error, kLogTag);
    return "";
}

}  // namespace babbelwin
