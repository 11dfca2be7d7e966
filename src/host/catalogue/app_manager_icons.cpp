// How the catalogue fetches its icons.
#include <algorithm>
#include <cctype>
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

std::string iconTag(const PromotedList& list, const APP_TYPE& app) {
    return list.keyword + "_" + app.app_name;
}

std::optional<int> lastWithoutIcon(const PromotedList& list) {
    for (int index = list.size() - 1; index >= 0; --index) {
        if (!list.apps[index].image) return index;
    }
    return std::nullopt;
}

bool isWebAddress(std::string_view address) {
    std::string scheme(address.substr(0, address.find("://")));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme.size() < address.size() && (scheme == "http" || scheme == "https");
}

// Null if the bytes are no picture of a sensible size.
Ref<Texture> decodeIcon(std::string_view bytes) {
    const auto claimed = Image::measure(bytes);
    if (!claimed || std::max(claimed->width, claimed->height) > kLongestIconSide) return nullptr;
    std::optional<Image> icon = Image::decode(bytes);
    if (!icon) return nullptr;
    while (std::max(icon->width, icon->height) > kLongestKeptSide) icon = halved(*icon);
    return Texture::fromImage(std::move(*icon));
}

}  // namespace

void AppManager::requestIcon(const PromotedList& list, int index) {
    if (index < 0 || index >= list.size()) return;
    const APP_TYPE& app = list.apps[index];
    if (app.image || !pngTags_.insert(iconTag(list, app)).second) return;
    if (!isWebAddress(app.app_image)) {
        // The tag stays, since asking again would not help.
        logHttpFailure("an icon's address is neither http nor https: " + app.app_image);
        return;
    }
    http().get({app.app_image, iconTag(list, app)},
               [this](const HttpResponse& response) { onResponseCallbackApp(response); });
}

void AppManager::onResponseCallbackApp(const HttpResponse& response) {
    const std::string& tag = response.request.tag;
    if (!response.succeeded) {
        pngTags_.erase(tag);
        logHttpFailure(response.error);
        return;
    }
    const Ref<Texture> icon = decodeIcon(response.body);
    if (!icon) {
        // The client paces only the failures that it knows of, and the screens ask again in every step.
        runningScene().after(HttpClient::kEarliestFailure, [this, tag] { pngTags_.erase(tag); });
        logHttpFailure("the reply is no usable picture");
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

// The screens fill from the front, so the ticker works towards them, one icon at a time.
void AppManager::askForLastMissingIcon() {
    if (const auto exitApp = lastWithoutIcon(tuichuList_)) {
        addPngHttp2(*exitApp);
    } else if (const auto newApp = lastWithoutIcon(xinList_)) {
        addPngHttp(*newApp);
    } else if (const auto popularApp = lastWithoutIcon(huobaoList_)) {
        addPngHttp3(*popularApp);
    }
}

}  // namespace babbelwin
