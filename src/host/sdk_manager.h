#pragma once

#include <optional>
#include <string>

namespace babbelwin {

// The game's calls into the host's helper class. A method that the host lacks is skipped.
class QuibSDKManager {
public:
    static void onCommon() { callHelper("onCommon"); }
    static void showCommon() { callHelper("showCommon"); }
    static void onMore() { callHelper("onMore"); }
    static void onExit() { callHelper("onExit"); }
    static void onAllInit() { callHelper("onAllInit"); }

    // Any static method of the helper class; nothing if the host lacks it.
    static std::optional<std::string> callHelper(std::string method, std::string signature = "()V",
                                                 std::optional<std::string> argument = {});
};

}  // namespace babbelwin
