#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/game.h"
#include "engine/platform/files.h"
#include "engine/render/picture_decoder.h"
#include "engine/ui/text.h"
#include "host/catalogue/app_manager.h"

namespace babbelwin {

inline std::string linkOf(const std::string& name) {
    return "https://store.test/?id=" + name;
}

// A list reply. Each app's package is its name, and its icon is at `icons` + its name.
inline std::string listReply(const std::vector<std::string>& names,
                             const std::string& icons = "http://icons.test/") {
    std::string apps;
    for (const std::string& name : names) {
        apps.append(apps.empty() ? "" : ",").append(R"({"app_name":")").append(name);
        apps.append(R"(","app_link":")").append(linkOf(name));
        apps.append(R"(","app_image":")").append(icons).append(name).append(R"("})");
    }
    return R"({"data":{"apps":[)" + apps + "]}}";
}

inline std::vector<std::string> someNames(int count, std::string_view prefix = "app") {
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) names.push_back(numbered(prefix, i));
    return names;
}

inline std::string iconBytes() {
    return readFile(builtArt() / "sample/1.png");
}

// The game, with the test as its server.
class Stage : public Game {
    static constexpr std::string_view kIcons = "http://icons.test/";
    static constexpr const char* kWebPage = "<html><body>Not found</body></html>";

public:
    using Game::Game;
    using Names = std::vector<std::string>;

    void answerList(int type, const Names& names) {
        requests().answer(numbered("?type=", type), listReply(names));
        step();
    }

    void answerLists(const Names& exit, const Names& fresh, const Names& popular) {
        answerList(1, exit);
        answerList(2, fresh);
        answerList(5, popular);
    }

    // Lets time pass, and answers every request for an icon at once: with a 404 for the names in
    // `missingIcons`, with a web page for those in `notPictures`, and else with a picture.
    void serveIcons(double seconds) {
        for (int steps = static_cast<int>(std::lround(seconds * 60)); steps > 0; --steps) {
            for (const HttpRequest& request : requests().pending()) {
                if (!request.url.starts_with(kIcons)) continue;
                const std::string name = request.url.substr(kIcons.size());
                if (std::ranges::count(missingIcons, name) > 0) {
                    requests().fail(request.url, "HTTP status 404");
                } else {
                    requests().answer(request.url, std::ranges::count(notPictures, name) > 0
                                                       ? std::string(kWebPage)
                                                       : iconBytes());
                }
            }
            step();
        }
    }

    Names missingIcons;
    Names notPictures;

    int countRequests(std::string_view urlPart) {
        return static_cast<int>(
            std::ranges::count_if(requests().sent(), [urlPart](const HttpRequest& request) {
                return request.url.find(urlPart) != std::string::npos;
            }));
    }

    // The host calls that a tap makes, each as "method" or "method argument".
    Names callsFromTap(Vec2 point) {
        const std::size_t before = hostCalls().calls().size();
        tap(point);
        Names made;
        for (std::size_t i = before; i < hostCalls().calls().size(); ++i) {
            const HostCall& call = hostCalls().calls()[i];
            made.push_back(call.argument ? call.method + " " + *call.argument : call.method);
        }
        return made;
    }

protected:
    // The test's server answers at once. So that the steps count as they would with no decoder of its own,
    // the icons that have come are decoded before the next step, which then delivers them.
    void beforeEachStep() override { pictures().awaitAll(); }
};

}  // namespace babbelwin
