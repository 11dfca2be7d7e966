// How the catalogue fetches its icons.
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/net/curl_http_client.h"
#include "engine/render/image.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"
#include "host/catalogue/app_manager.h"
#include "host/privacy/policy_manager.h"
#include "host/server.h"

namespace babbelwin {
namespace {

constexpr std::string_view kTickerName = "http_request_node";
constexpr float kTickerSeconds = 0.02F;

// In pixels. A larger picture is no icon.
constexpr int kLongestIconSide = 2048;
// In pixels. No cell needs more than is kept. With its border of a pixel, an icon of 254 leaves room for
// sixteen on one of the GPU's shared pages of 1024, where one of 256 leaves room for nine: 84 icons then need
// six pages, not ten, and the frame that makes a page pays for it.
constexpr int kLongestKeptSide = 254;
// All the icons together keep to this, so that lists of hundreds of apps keep smaller ones. A few dozen apps
// keep the largest.
constexpr double kIconBytes = 48.0 * 1024 * 1024;

using namespace std::chrono_literals;

// Each try of an icon allows its server more silence than the one before, so that one that hangs fails after
// the first try's silence, as a broken one does after a second or so, and a server that is slow to answer
// gets its icons on a later try. How long a try may take in all is left to the client, which cuts what stalls
// or trickles and lets a slow link carry an icon of any size.
constexpr std::array kIconSilences{2s, 5s, 10s};
constexpr float kFirstIconPause = 1;  // seconds after a failure, doubling with each
// After as many tries as there are silences an icon is given up, and its app is shown by its name. It is
// asked for again after a long rest, which doubles each time, so that a host that comes back gets its icons
// within a minute or so, and a broken one is asked no more than a few times in many minutes.
constexpr int kTriesBeforeGivingUp = static_cast<int>(kIconSilences.size());
constexpr float kFirstLongRest = 60;
constexpr int kLongRestDoublings = 4;  // so the longest is 16 minutes
// No more are asked for while this many icons are on their way, so that icons that hang hold up no more
// than their share; and so that the lists and the privacy policy never wait behind icons in the client.
// Icons come from a list that has loaded, so at most two lists are still asked for beside them.
constexpr std::size_t kMostIconsOnTheirWay = 4;
constexpr int kListsBesideIcons = 2;
static_assert(static_cast<int>(kMostIconsOnTheirWay) + kListsBesideIcons +
                  YinSiZhengCeManager::kMostRequests <=
              HttpLimits{}.parallelTransfers);

std::string iconTag(const PromotedList& list, const APP_TYPE& app) {
    return list.keyword + "_" + app.app_name;
}

bool isWebAddress(std::string_view address) {
    std::string scheme(address.substr(0, address.find("://")));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme.size() < address.size() && (scheme == "http" || scheme == "https");
}

}  // namespace

void AppManager::requestIcon(const PromotedList& list, int index) {
    const IconPlace place{&list, index};
    if (index < 0 || index >= list.size() || !mayAskNow(place)) return;
    if (std::ranges::find(wishes_, place) == wishes_.end()) wishes_.push_back(place);
    sendIcons();
}

bool AppManager::mayAskNow(IconPlace place) const {
    const std::string tag = iconTag(*place.list, place.list->apps[place.index]);
    return !place.list->apps[place.index].image && !pngTags_.contains(tag) && mayAskForIcon(tag);
}

bool AppManager::hasFailed(IconPlace place) const {
    return iconTries_.contains(iconTag(*place.list, place.list->apps[place.index]));
}

// The one gate of every icon request, from the ticker or from a screen.
void AppManager::sendIcons() {
    while (iconsOnTheirWay_ < kMostIconsOnTheirWay) {
        const std::optional<IconPlace> next = nextIconToAskFor();
        if (!next) return;
        sendIcon(*next);
    }
}

// Each icon is asked for once before any is asked for again, so that those that hang or break hold up none of
// the others. Of each kind, those that a screen waits for go first; then, once the ticker runs, it works from
// the end of each list, towards the screens, which fill from the front.
std::optional<AppManager::IconPlace> AppManager::nextIconToAskFor() {
    std::erase_if(wishes_, [](IconPlace wish) { return wish.list->apps[wish.index].image != nullptr; });
    for (const bool retries : {false, true}) {
        for (const IconPlace wish : wishes_) {
            if (mayAskNow(wish) && (retries || !hasFailed(wish))) return wish;
        }
        if (!tickerRuns_) continue;
        for (const PromotedList* list : lists()) {
            if (const auto index = lastIconToAskFor(*list, retries)) return IconPlace{list, *index};
        }
    }
    return std::nullopt;
}

void AppManager::sendIcon(IconPlace place) {
    std::erase(wishes_, place);
    const APP_TYPE& app = place.list->apps[place.index];
    const std::string tag = iconTag(*place.list, app);
    if (!isWebAddress(app.app_image)) {
        iconTries_[tag] = {.failures = kTriesBeforeGivingUp, .forGood = true};  // asking again would not help
        logHttpFailure("an icon's address is neither http nor https: " + app.app_image);
        return;
    }
    const int failures = iconTries_.contains(tag) ? iconTries_.at(tag).failures : 0;
    pngTags_.insert(tag);
    ++iconsOnTheirWay_;
    http().get({app.app_image, tag, kIconSilences.at(std::min(failures, kTriesBeforeGivingUp - 1))},
               [this](HttpResponse response) { onResponseCallbackApp(std::move(response)); });
}

bool AppManager::iconGivenUp(const PromotedList& list, int index) const {
    const auto tries = iconTries_.find(iconTag(list, list.apps.at(index)));
    return tries != iconTries_.end() && tries->second.failures >= kTriesBeforeGivingUp;
}

int AppManager::keptIconSide() const {
    const int apps = std::max(1, tuichuList_.size() + xinList_.size() + huobaoList_.size());
    const double side = std::sqrt(kIconBytes / (static_cast<double>(Image::kChannels) * apps));
    return std::min(static_cast<int>(side), kLongestKeptSide);
}

bool AppManager::mayAskForIcon(const std::string& tag) const {
    const auto tries = iconTries_.find(tag);
    return tries == iconTries_.end() || (!tries->second.resting && !tries->second.forGood);
}

void AppManager::onIconFailed(const std::string& tag, const std::string& error) {
    pngTags_.erase(tag);
    logHttpFailure(error);
    IconTries& tries = iconTries_[tag];
    tries.resting = true;
    runningScene().after(restAfter(++tries.failures), [this, tag] { iconTries_[tag].resting = false; });
}

// In seconds: short between an icon's first tries, and long once it is given up.
float AppManager::restAfter(int failures) {
    if (failures < kTriesBeforeGivingUp) return kFirstIconPause * static_cast<float>(1 << (failures - 1));
    return kFirstLongRest *
           static_cast<float>(1 << std::min(failures - kTriesBeforeGivingUp, kLongRestDoublings));
}

// The engine decodes the icon beside the game. It counts as on its way until it is decoded, so that no more
// replies wait for the decoder than requests are allowed.
void AppManager::onResponseCallbackApp(HttpResponse response) {
    if (!response.succeeded) {
        --iconsOnTheirWay_;
        onIconFailed(response.request.tag, response.error);
        return;
    }
    pictures().decode({std::move(response.body), kLongestIconSide, keptIconSide()},
                      [this, tag = std::move(response.request.tag)](std::optional<Image> icon) {
                          onIconDecoded(tag, std::move(icon));
                      });
}

void AppManager::onIconDecoded(const std::string& tag, std::optional<Image> decoded) {
    --iconsOnTheirWay_;
    if (!decoded) {
        onIconFailed(tag, "the reply is no usable picture");
        return;
    }
    const Ref<Texture> icon = Texture::fromImage(std::move(*decoded));
    for (PromotedList* list : lists()) {
        for (APP_TYPE& app : list->apps) {
            if (!app.image && iconTag(*list, app) == tag) app.image = icon;
        }
    }
}

void AppManager::startIconTicker() {
    tickerRuns_ = true;
    if (runningScene().find(kTickerName) != nullptr) return;
    Node& ticker = runningScene().add(create<Node>());
    ticker.setName(kTickerName);
    ticker.run(forever(sequence({delay(kTickerSeconds), call([this] { sendIcons(); })})));
}

// The last entry without an icon that may be asked for now: not on its way, resting or given up. With
// `retries` false, only one that has not failed yet.
std::optional<int> AppManager::lastIconToAskFor(const PromotedList& list, bool retries) const {
    for (int index = list.size() - 1; index >= 0; --index) {
        const IconPlace place{&list, index};
        if (mayAskNow(place) && (retries || !hasFailed(place))) return index;
    }
    return std::nullopt;
}

}  // namespace babbelwin
