// The catalogue's lists. Their icons are in app_manager_icons.cpp.
#include "host/catalogue/app_manager.h"

#include <algorithm>
#include <utility>

#include "framework/game.h"
#include "host/replies.h"
#include "host/server.h"

namespace babbelwin {
namespace {

constexpr std::string_view kListPath = "/port/api/appList?type=";
constexpr std::string_view kOwnPackage = BABBELWIN_PACKAGE;

constexpr int kAppsInFirstRow = 6;
// From this many popular apps on, no two badges are neighbours.
constexpr int kAppsForSpreadBadges = 15;
constexpr int kAllBadgesGood = 666;

template <class T>
bool ishadValueFromVector(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void logAppList(const std::string& text) {
    logLine("AppList : " + text, LogLevel::Debug);
}

}  // namespace

void AppManager::requestList(PromotedList& list) {
    const std::string tag = "http_" + list.keyword + "_app";
    if (!listTags_.insert(tag).second) return;
    http().get(
        {Server::getInstance().urlOf(numbered(kListPath, list.type)), tag, silenceAfter(list.failures)},
        [this, &list](const HttpResponse& response) { onResponseCallback(list, response); });
}

void AppManager::onResponseCallback(PromotedList& list, const HttpResponse& response) {
    if (!response.succeeded) {
        ++list.failures;
        listTags_.erase(response.request.tag);
        requestList(list);
        logHttpFailure(response.error);
        return;
    }
    if (list.loaded) return;
    takeApps(list, readAppList(response.body));
    if (&list == &huobaoList_) drawBadges();
    if (tuichuLoaded() && xinLoaded() && huobaoLoaded()) {
        gameData().setISAPPQUEST(true);
        startIconTicker();
    }
}

void AppManager::takeApps(PromotedList& list, std::vector<APP_TYPE> apps) {
    const std::vector<std::string> installed = gameData().getAppList();
    list.loaded = !apps.empty();
    for (APP_TYPE& app : apps) {
        const std::string package = app.package();
        if (ishadValueFromVector(installed, package)) {
            logAppList("package_name = " + package + " is installed");
            if (package == kOwnPackage) selfType_ = app.is_recommend;
        } else {
            logAppList("package_name = " + package + " is not installed");
            if (!ishadValueFromVector(list.apps, app)) list.apps.push_back(std::move(app));
        }
    }
}

void AppManager::drawBadges() {
    const int count = huobaoList_.size();
    bottomNew_.front() = dice().below(kAppsInFirstRow);
    std::generate(bottomNew_.begin() + 1, bottomNew_.end(),
                  [count] { return count > 0 ? dice().below(count) : dice().next(); });
    if (count < kAppsForSpreadBadges) return;
    for (int index = getNotGoodIndex(); index != kAllBadgesGood; index = getNotGoodIndex()) {
        bottomNew_.at(index) = dice().below(count);
        logAppList("while (true)");
    }
}

// Sorts the badges, and names the first that is on or beside another.
int AppManager::getNotGoodIndex() {
    std::ranges::sort(bottomNew_);
    for (int later = 1; later < std::ssize(bottomNew_); ++later) {
        const int gap = bottomNew_.at(later) - bottomNew_.at(later - 1);
        if (gap == 0) return later - 1;
        if (gap == 1) return later;
    }
    return kAllBadgesGood;
}

}  // namespace babbelwin
