#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace babbelwin {

// The game's calls into the host's helper class. A method that the host lacks is skipped.
class QuibSDKManager {
public:
    static void onCommon() { callHelper("onCommon"); }
    static void showCommon() { callHelper("showCommon"); }
    static void onMore() { callHelper("onMore"); }
    static void onExit() { callHelper("onExit"); }
    static void onAllInit() { callHelper("onAllInit"); }
    // Has the host open a promoted app, or download a recommended one.
    static void onApp(const std::string& link, bool isRecommend);
    // Opens the privacy policy (yinsi zhengce), which needs nothing of the host.
    static void onYinSiZhengCe();

    // Any static method of the helper class; nothing if the host lacks it.
    static std::optional<std::string> callHelper(std::string method, std::string signature = "()V",
                                                 std::optional<std::string> argument = {});
};

// The host's one call into the game, from any thread: the installed packages, with commas between them.
void reportInstalledApps(std::string_view packages);
// For a new run of the game: the packages that the host reported last, in any earlier run too.
void recallInstalledApps();

}  // namespace babbelwin
