#include "host/sdk_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace babbelwin {
namespace {

constexpr const char* kHelperClass = "org/vantix/lib/VantixHelper";

}  // namespace

std::optional<std::string> QuibSDKManager::callHelper(std::string method, std::string signature,
                                                      std::optional<std::string> argument) {
    return host().call({kHelperClass, std::move(method), std::move(signature), std::move(argument)});
}

}  // namespace babbelwin
