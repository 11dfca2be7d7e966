#include "host/sdk_manager.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/actions/scheduler.h"
#include "engine/platform/host.h"
#include "framework/game.h"
#include "host/catalogue/app_manager.h"
#include "host/privacy/policy_views.h"

namespace babbelwin {
namespace {

constexpr const char* kHelperClass = "org/vantix/lib/VantixHelper";

// The host may report its apps once, and a launch makes a new engine with new game data; the device's apps
// are the same for as long as the process lives, so the last list outlives every engine.
class InstalledApps {
public:
    void keep(std::vector<std::string> packages) {
        const std::scoped_lock lock(mutex_);
        packages_ = std::move(packages);
    }

    std::vector<std::string> last() {
        const std::scoped_lock lock(mutex_);
        return packages_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> packages_;
};

InstalledApps& installedApps() {
    static InstalledApps instance;
    return instance;
}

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
    installedApps().keep(QuibData::getStringVector(packages, ","));
    // The last list, also when two threads report at once.
    postToEngineThread(recallInstalledApps);
}

void recallInstalledApps() {
    gameData().setAppList(installedApps().last());
}

}  // namespace babbelwin
