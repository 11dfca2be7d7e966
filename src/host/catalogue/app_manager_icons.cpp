// How the catalogue fetches its icons.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/pixels.h"
#include "engine/render/texture.h"
#include "host/catalogue/app_manager.h"
#include "host/server.h"

namespace babbelwin {
namespace {

constexpr std::string_view kTickerName = "http_request_node";
constexpr float kTickerSeconds = 0.02F;

// In pixels. A larger picture is no icon; and no cell needs more than is kept.
constexpr int kLongestIconSide = 2048;
constexpr int kLongestKeptSide = 256;
// All the icons together keep to this, so that lists of hundreds of apps keep smaller ones. A few dozen apps
// keep the largest.
constexpr double kIconBytes = 48.0 * 1024 * 1024;

// A broken icon would otherwise be asked for again and again, and hold up the ones behind it.
constexpr int kIconTries = 3;
constexpr float kFirstIconPause = 1;  // seconds after a failure, doubling with each
// An icon whose server takes the request and then sends nothing fails after this, as a broken one does after
// a second or so, and not after the client's limit of half a minute.
constexpr std::chrono::seconds kIconSilence{2};
// The ticker asks for no more while this many icons are on their way, so that the screens' requests and the
// lists' do not wait behind it; those that hang hold up no more than their share.
constexpr std::size_t kMostIconsOnTheirWay = 4;

std::string iconTag(const PromotedList& list, const APP_TYPE& app) {
    return list.keyword + "_" + app.app_name;
}

bool isWebAddress(std::string_view address) {
    std::string scheme(address.substr(0, address.find("://")));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme.size() < address.size() && (scheme == "http" || scheme == "https");
}

// Null if the bytes are no picture of a sensible size.
Ref<Texture> decodeIcon(std::string_view bytes, int longestSide) {
    const auto claimed = Image::measure(bytes);
    if (!claimed || std::max(claimed->width, claimed->height) > kLongestIconSide) return nullptr;
    std::optional<Image> icon = Image::decode(bytes);
    if (!icon) return nullptr;
    return Texture::fromImage(shrunk(std::move(*icon), longestSide));
}

}  // namespace

void AppManager::requestIcon(const PromotedList& list, int index) {
    if (index < 0 || index >= list.size()) return;
    const APP_TYPE& app = list.apps[index];
    const std::string tag = iconTag(list, app);
    if (app.image || !mayAskForIcon(tag) || pngTags_.contains(tag)) return;
    if (!isWebAddress(app.app_image)) {
        iconTries_[tag].failures = kIconTries;  // asking again would not help
        logHttpFailure("an icon's address is neither http nor https: " + app.app_image);
        return;
    }
    pngTags_.insert(tag);
    ++iconsOnTheirWay_;
    http().get({app.app_image, tag, kIconSilence},
               [this](const HttpResponse& response) { onResponseCallbackApp(response); });
}

bool AppManager::iconGivenUp(const PromotedList& list, int index) const {
    const auto tries = iconTries_.find(iconTag(list, list.apps.at(index)));
    return tries != iconTries_.end() && tries->second.failures >= kIconTries;
}

int AppManager::keptIconSide() const {
    const int apps = std::max(1, tuichuList_.size() + xinList_.size() + huobaoList_.size());
    const double side = std::sqrt(kIconBytes / (static_cast<double>(Image::kChannels) * apps));
    return std::min(static_cast<int>(side), kLongestKeptSide);
}

bool AppManager::mayAskForIcon(const std::string& tag) const {
    const auto tries = iconTries_.find(tag);
    return tries == iconTries_.end() || (!tries->second.resting && tries->second.failures < kIconTries);
}

void AppManager::onIconFailed(const std::string& tag, const std::string& error) {
    pngTags_.erase(tag);
    logHttpFailure(error);
    IconTries& tries = iconTries_[tag];
    if (++tries.failures >= kIconTries) return;
    tries.resting = true;
    const float pause = kFirstIconPause * static_cast<float>(1 << (tries.failures - 1));
    runningScene().after(pause, [this, tag] { iconTries_[tag].resting = false; });
}

void AppManager::onResponseCallbackApp(const HttpResponse& response) {
    --iconsOnTheirWay_;
    const std::string& tag = response.request.tag;
    if (!response.succeeded) {
        onIconFailed(tag, response.error);
        return;
    }
    const Ref<Texture> icon = decodeIcon(response.body, keptIconSide());
    if (!icon) {
        onIconFailed(tag, "the reply is no usable picture");
        return;
    }
    for (PromotedList* list : lists()) {
        for (APP_TYPE& app : list->apps) {
            if (!app.image && iconTag(*list, app) == tag) app.image = icon;
        }
    }
}

void AppManager::startIconTicker() {
    if (runningScene().find(kTickerName) != nullptr) return;
    Node& ticker = runningScene().add(create<Node>());
    ticker.setName(kTickerName);
    ticker.run(forever(sequence({delay(kTickerSeconds), call([this] { askForLastMissingIcon(); })})));
}

// The last entry without an icon that may be asked for now: not on its way, resting or given up. With
// `retries` false, only one that has not failed yet.
std::optional<int> AppManager::lastIconToAskFor(const PromotedList& list, bool retries) const {
    for (int index = list.size() - 1; index >= 0; --index) {
        const APP_TYPE& app = list.apps[index];
        const std::string tag = iconTag(list, app);
        if (app.image || pngTags_.contains(tag) || !mayAskForIcon(tag)) continue;
        if (retries || !iconTries_.contains(tag)) return index;
    }
    return std::nullopt;
}

// The screens fill from the front, so the ticker works towards them, a few icons at a time. Each icon is
// asked for once before any is asked for again, so that those that hang or break hold up none of the others.
void AppManager::askForLastMissingIcon() {
    if (iconsOnTheirWay_ >= kMostIconsOnTheirWay) return;
    for (const bool retries : {false, true}) {
        for (PromotedList* list : lists()) {
            if (const auto index = lastIconToAskFor(*list, retries)) {
                requestIcon(*list, *index);
                return;
            }
        }
    }
}

}  // namespace babbelwin
