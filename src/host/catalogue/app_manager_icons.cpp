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
#include "engine/render/texture.h"
#include "host/catalogue/app_manager.h"
#include "host/server.h"

namespace babbelwin {
namespace {

constexpr std::string_view kTickerName = "http_request_node";
constexpr float kTickerSeconds = 0.02F;

// In pixels. No cell needs more than is kept. With its border of a pixel, an icon of 254 leaves room for
// sixteen on one of the GPU's shared pages of 1024, where one of 256 leaves room for nine: 84 icons then need
// six pages, not ten, and the frame that makes a page pays for it.
constexpr int kLongestKeptSide = 254;
// All the icons together keep to this, so that lists of hundreds of apps keep smaller ones. A few dozen apps
// keep the largest.
constexpr double kIconBytes = 48.0 * 1024 * 1024;

using namespace std::chrono_literals;

// An icon is tried this many times, and then given up, so that a broken one is not asked for again and again.
// Each try allows its server more silence, and more time in all, than the one before. One that hangs fails
// after the first try's silence, as a broken one does after a second or so, and not after the client's
// limit of half a minute; a slow network gets its icons on a later try, each of which ends well within it.
struct IconTry {
    std::chrono::seconds silence;
    std::chrono::seconds time;
};
constexpr std::array kIconTries{IconTry{2s, 6s}, IconTry{5s, 12s}, IconTry{10s, 20s}};
constexpr float kFirstIconPause = 1;  // seconds after a failure, doubling with each
// No more are asked for while this many icons are on their way, so that icons that hang hold up no more
// than their share; and so that the lists and the privacy policy never wait behind icons in the client.
constexpr std::size_t kMostIconsOnTheirWay = 4;
constexpr int kListsAndPolicy = 4;
static_assert(static_cast<int>(kMostIconsOnTheirWay) + kListsAndPolicy <= HttpLimits{}.parallelTransfers);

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
    std::erase_if(wishes_, [this](IconPlace wish) {
        return wish.list->apps[wish.index].image || iconGivenUp(*wish.list, wish.index);
    });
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
        iconTries_[tag].failures = static_cast<int>(kIconTries.size());  // asking again would not help
        logHttpFailure("an icon's address is neither http nor https: " + app.app_image);
        return;
    }
    const IconTry limits = kIconTries.at(iconTries_.contains(tag) ? iconTries_.at(tag).failures : 0);
    pngTags_.insert(tag);
    ++iconsOnTheirWay_;
    http().get({app.app_image, tag, limits.silence, limits.time},
               [this](HttpResponse response) { onResponseCallbackApp(std::move(response)); });
}

bool AppManager::iconGivenUp(const PromotedList& list, int index) const {
    const auto tries = iconTries_.find(iconTag(list, list.apps.at(index)));
    return tries != iconTries_.end() && tries->second.failures >= std::ssize(kIconTries);
}

int AppManager::keptIconSide() const {
    const int apps = std::max(1, tuichuList_.size() + xinList_.size() + huobaoList_.size());
    const double side = std::sqrt(kIconBytes / (static_cast<double>(Image::kChannels) * apps));
    return std::min(static_cast<int>(side), kLongestKeptSide);
}

bool AppManager::mayAskForIcon(const std::string& tag) const {
    const auto tries = iconTries_.find(tag);
    return tries == iconTries_.end() ||
           (!tries->second.resting && tries->second.failures < std::ssize(kIconTries));
}

void AppManager::onIconFailed(const std::string& tag, const std::string& error) {
    pngTags_.erase(tag);
    logHttpFailure(error);
    IconTries& tries = iconTries_[tag];
    if (++tries.failures >= std::ssize(kIconTries)) return;
    tries.resting = true;
    const float pause = kFirstIconPause * static_cast<float>(1 << (tries.failures - 1));
    runningScene().after(pause, [this, tag] { iconTries_[tag].resting = false; });
}

// An icon counts as on its way until it is decoded, so that no more replies wait for the decoder than
// requests are allowed.
void AppManager::onResponseCallbackApp(HttpResponse response) {
    if (!response.succeeded) {
        --iconsOnTheirWay_;
        onIconFailed(response.request.tag, response.error);
        return;
    }
    decoder_.decode(std::move(response.request.tag), std::move(response.body), keptIconSide());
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
