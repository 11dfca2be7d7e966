#include "host/sdk_manager.h"

#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/platform/host.h"
#include "framework/game.h"
#include "host/catalogue/app_manager.h"
#include "host/privacy/policy_views.h"

namespace babbelwin {
namespace {

constexpr const char* kHelperClass = "org/vantix/lib/VantixHelper";

}  // namespace

void QuibSDKManager::onApp(const std::string& link, bool isRecommend) {
    const bool downloads = isRecommend && AppManager::getInstance().self_type();
    callHelper(downloads ? "onDownApp" : "onApp", "(Ljava/lang/String;)V", link);
}

void QuibSDKManager::onYinSiZhengCe() {
    runningScene().add(create<YinSiZhengCeKuangView>());
}

std::optional<std::string> QuibSDKManager::callHelper(std::string method, std::string signature,
                                                      std::optional<std::string> argument) {
    return host().call({kHelperClass, std::move(method), std::move(signature), std::move(argument)});
}

void reportInstalledApps(std::string_view packages) {
    postToEngineThread([list = QuibData::getStringVector(packages, ",")] { gameData().setAppList(list); });
}

}  // namespace babbelwin
