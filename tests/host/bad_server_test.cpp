// Whatever a real server does, the screens open, draw, and let go again.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

#include "autoplay/navigation.h"
#include "engine/net/curl_http_client.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "host/replies.h"
#include "host/sdk_manager.h"
#include "host/stage.h"

namespace babbelwin {
namespace {

using namespace std::chrono_literals;

// Of this thread's own work, so that a busy machine does not count. It leaves room for the sanitizers.
constexpr double kLongestStepSeconds = 0.5;

struct Misbehaviour {
    std::string name;
    std::function<std::string(const std::string& icons)> body = {};  // without one, there is no answer
    int status = 200;
    std::size_t popularApps = 0;  // that the game keeps

    friend void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.name; }
};

auto always(std::size_t count, char filling) {
    return [=](const std::string& /*icons*/) { return std::string(count, filling); };
}

std::string oddText(const std::string& icons) {
    std::string reply = listReply({"\xFF\xC0\x80", "😀\\u0000", "a/b", std::string(5000, 'W')}, icons);
    return reply.insert(reply.find(R"("apps")"), "\"p_content\":\"\xED\xA0\x80 😀 \xF8<p>\\u0000\",");
}

std::string longPolicy(const std::string& /*icons*/) {
    std::string html;
    while (html.size() < kLongestPolicy - 100) html += "<p>We keep nothing. 我们不收集任何信息。</p>";
    return R"({"data":{"p_content":")" + html + R"("}})";
}

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class BadServer : public testing::TestWithParam<Misbehaviour> {
protected:
    BadServer() {
        server.Get("/icon", [icon = iconBytes()](const httplib::Request&, httplib::Response& response) {
            response.set_content(icon, "image/png");
        });
        server.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            while (!GetParam().body && !over) std::this_thread::sleep_for(5ms);
            response.status = GetParam().status;
            response.set_content(body, "application/json");
        });
        server.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        if (GetParam().body) body = GetParam().body(url + "/icon?");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        if (GetParam().name == "IsDown") server.stop();
    }

    ~BadServer() override {
        over = true;
        server.stop();
    }

    httplib::Server server;
    std::string url;
    std::string body;
    std::atomic<bool> over = false;
    std::jthread serving;
};

TEST_P(BadServer, NeitherStallsAStepNorTrapsThePlayer) {
    Stage stage({.draws = true, .http = std::make_shared<CurlHttpClient>(), .server = url});
    double longestStep = 0;
    const auto timedStep = [&] {
        std::this_thread::sleep_for(1ms);
        const double start = threadSeconds();
        stage.step();
        longestStep = std::max(longestStep, threadSeconds() - start);
    };
    Player player(stage, {.step = timedStep});
    const auto look = [&] {
        player.wait(2);
        stage.screenshot();
    };
    const PromotedList& popular = AppManager::getInstance().huobaoList();
    player.waitUntil([&] { return popular.apps.size() == GetParam().popularApps; }, 300);
    EXPECT_EQ(popular.apps.size(), GetParam().popularApps);

    stage.enter(SCENE_HOME);
    look();
    QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    look();
    QuibSDKManager::onYinSiZhengCe();
    look();
    AppView::open();
    look();
    player.pressBack();
    look();
    player.tap(findInScene<TuiChuView>()->part("tuichu"));
    EXPECT_EQ(stage.hostCalls().count("onExit"), 1);
    playUntil(
        player, "the title", [&player] { return !closePopup(player); }, [] {});
    RecordProperty("longest_step_ms", static_cast<int>(longestStep * 1000));
    EXPECT_LT(longestStep, kLongestStepSeconds);
}

// A catalogue of three lists of 12 apps, whose icons are served by the test.
class IconServer {
public:
    static constexpr int kApps = 12;

    explicit IconServer(const std::function<void(int place, httplib::Response&)>& icon) {
        server_.Get("/icon/([a-z]+)([0-9]+)",
                    [this, icon](const httplib::Request& request, httplib::Response& response) {
                        {
                            const std::scoped_lock lock(mutex_);
                            ++asked_[request.matches[1].str() + request.matches[2].str()];
                        }
                        icon(std::stoi(request.matches[2].str()), response);
                    });
        server_.Get("/port/api/appList", [this](const httplib::Request& request,
                                                httplib::Response& response) {
            const std::map<std::string, std::string> prefixes{{"1", "exit"}, {"2", "new"}, {"5", "popular"}};
            response.set_content(
                listReply(someNames(kApps, prefixes.at(request.get_param_value("type"))), url + "/icon/"),
                "application/json");
        });
        server_.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    IconServer(const IconServer&) = delete;
    IconServer& operator=(const IconServer&) = delete;
    ~IconServer() { server_.stop(); }

    // How often each icon was asked for, by the app's name.
    std::map<std::string, int> asked() {
        const std::scoped_lock lock(mutex_);
        return asked_;
    }

    std::string url;

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, int> asked_;
    std::jthread serving_;
};

// Steps in about real time, until `done` or the game's clock has reached `seconds`.
void playFor(Stage& stage, double seconds, const std::function<bool()>& done) {
    for (int step = 0; step < seconds * 60 && !done(); ++step) {
        std::this_thread::sleep_for(1ms);
        stage.step();
    }
}

TEST(BrokenIcons, HoldUpNoOtherIcon) {
    const auto isBroken = [](int place) {
        return place == 0 || place == 6 || place == IconServer::kApps - 1;
    };
    IconServer server([&isBroken, icon = iconBytes()](int place, httplib::Response& response) {
        if (place == 6) {
            response.set_content("<html><body>Not here</body></html>", "text/html");
        } else if (isBroken(place)) {
            response.status = 404;
        } else {
            response.set_content(icon, "image/png");
        }
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    AppManager& catalogue = AppManager::getInstance();
    const auto goodIconsHere = [&] {
        for (const PromotedList* list :
             {&catalogue.tuichuList(), &catalogue.xinList(), &catalogue.huobaoList()}) {
            if (list->size() != IconServer::kApps) return false;
            for (int place = 0; place < list->size(); ++place) {
                if (!isBroken(place) && !list->apps[place].image) return false;
            }
        }
        return true;
    };
    playFor(stage, 20, goodIconsHere);
    EXPECT_TRUE(goodIconsHere());
    playFor(stage, 20, [] { return false; });
    for (const auto& [name, times] : server.asked()) {
        const int place = std::stoi(name.substr(name.find_first_of("0123456789")));
        EXPECT_LE(times, isBroken(place) ? 3 : 1) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    That, BadServer,
    testing::Values(Misbehaviour{"IsDown"}, Misbehaviour{"Hangs"}, Misbehaviour{"Answers500", oddText, 500},
                    Misbehaviour{"SendsGarbage", always(1000, '\xFE')},
                    Misbehaviour{"NestsDeeply", always(4'000'000, '[')},
                    Misbehaviour{"SendsAHugeBody", always(20'000'000, ' ')},
                    Misbehaviour{"SendsOddText", oddText, 200, 4},
                    Misbehaviour{"SendsALongPolicy", longPolicy},
                    Misbehaviour{"Lists10000Apps",
                                 [](const std::string& icons) { return listReply(someNames(10'000), icons); },
                                 200, kMostAppsInList}));

}  // namespace
}  // namespace babbelwin
