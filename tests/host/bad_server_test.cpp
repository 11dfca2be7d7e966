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
#include "host/privacy/policy_manager.h"
#include "host/replies.h"
#include "host/sdk_manager.h"
#include "host/stage.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using namespace std::chrono_literals;

// Of this thread's own work, so that a busy machine does not count. It leaves room for the sanitizers.
constexpr double kLongestStepSeconds = 0.5;

// One way for the server to behave. The body is made once, before the server starts, and then
// answers each request that is not for an icon, whether it asks for a list or for the policy.
struct Misbehaviour {
    std::string name;
    std::function<std::string(const std::string& icons)> body = {};  // without one, there is no answer
    int status = 200;
    std::size_t popularApps = 0;  // that the game keeps

    // GoogleTest finds this by its name and argument type and prints the case's name with it, not
    // the raw bytes of the object.
    friend void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.name; }
};

// The closure keeps its own copies of both arguments, and makes the string when it is called and
// not when the table of cases is set up.
auto always(std::size_t count, char filling) {
    return [=](const std::string& /*icons*/) { return std::string(count, filling); };
}

// Four names that are hard to show: bytes that are not UTF-8, an emoji with an escaped NUL, one
// with a slash, and one of 5000 letters. A policy text goes in ahead of "apps", so that the same
// reply serves both kinds of request. The reply must contain "apps", or the insertion throws.
std::string oddText(const std::string& icons) {
    std::string reply = listReply({"\xFF\xC0\x80", "😀\\u0000", "a/b", std::string(5000, 'W')}, icons);
    return reply.insert(reply.find(R"("apps")"), "\"p_content\":\"\xED\xA0\x80 😀 \xF8<p>\\u0000\",");
}

std::string longPolicy(const std::string& /*icons*/) {
    // A paragraph has 54 bytes in UTF-8. The last one is added below the limit less 100, so the
    // text ends at least 47 bytes short of the limit and is long without being too long.
    std::string html;
    while (html.size() < kLongestPolicy - 100) html += "<p>We keep nothing. 我们不收集任何信息。</p>";
    return R"({"data":{"p_content":")" + html + R"("}})";
}

// CPU time of the calling thread. Sleeping or waiting for a lock does not add to it, nor does the
// work of the server's threads, so only differences taken on one thread mean anything.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class BadServer : public testing::TestWithParam<Misbehaviour> {
protected:
    BadServer() {
        // Registered before the pattern that matches everything, since the first handler that fits
        // gets the request. Icons are thus served properly in each case with a running server.
        server.Get("/icon", [icon = iconBytes()](const httplib::Request&, httplib::Response& response) {
            response.set_content(icon, "image/png");
        });
        // Without a body function the handler holds on to the request until the destructor sets
        // `over`, looking every 5 ms.
        server.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            while (!GetParam().body && !over) std::this_thread::sleep_for(5ms);
            response.status = GetParam().status;
            response.set_content(body, "application/json");
        });
        // One request per connection, so that a connection left open by the client does not keep a
        // server thread busy.
        server.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is known only after binding, and the handlers read `body`, so it is filled in
        // between binding and listening. The question mark turns whatever is appended to the
        // address into a query, which leaves the path at /icon.
        if (GetParam().body) body = GetParam().body(url + "/icon?");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // Started and then stopped, so that the address names a port on which this server no
        // longer listens. The case is picked out by its name: under another name it would hang
        // like the other one without a body.
        if (GetParam().name == "IsDown") server.stop();
    }

    ~BadServer() override {
        // `over` comes first, because a handler that still hangs would keep the server from
        // winding up. The thread, declared last, is then joined before the members that it uses
        // go.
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
        // Gives the client's replies real time to arrive. The sleep lies outside the measured
        // stretch, which holds the step alone.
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
    // The cases that keep no apps meet this as long as the list is empty; the others get up to 300
    // s of the game's time for it.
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
    // Closes popups until `closePopup` finds none left to close, which shows that the player can
    // get back to the title.
    playUntil(
        player, "the title", [&player] { return !closePopup(player); }, [] {});
    // Recorded ahead of the check, so the figure is there whether or not the test passes.
    RecordProperty("longest_step_ms", static_cast<int>(longestStep * 1000));
    EXPECT_LT(longestStep, kLongestStepSeconds);
}

// A catalogue of three lists of as many apps, whose icons are served by the test.
class IconServer {
    static constexpr std::size_t kServerThreads = 64;

public:
    // Serves the lists, the icons and a failing policy. `icon` is called on the server's threads,
    // perhaps on several at once, and gets the place within the list; whatever it captures by
    // reference has to outlive this object.
    IconServer(int apps, const std::function<void(int place, httplib::Response&)>& icon) {
        server_.Get("/icon/([a-z]+)([0-9]+)",
                    [this, icon](const httplib::Request& request, httplib::Response& response) {
                        {
                            // The lock covers the counting alone. If it were held during `icon`,
                            // one icon that hangs would hold up the others and `asked` too.
                            const std::scoped_lock lock(mutex_);
                            ++asked_[request.matches[1].str() + request.matches[2].str()];
                        }
                        icon(std::stoi(request.matches[2].str()), response);
                    });
        server_.Get("/port/api/appList", [this, apps](const httplib::Request& request,
                                                      httplib::Response& response) {
            // The prefixes keep the lists apart in the counts: the icon at place 7 of the popular
            // list is counted as "popular7". They must consist of small letters to match the
            // icons' pattern.
            const std::map<std::string, std::string> prefixes{{"1", "exit"}, {"2", "new"}, {"5", "popular"}};
            response.set_content(
                listReply(someNames(apps, prefixes.at(request.get_param_value("type"))), url + "/icon/"),
                "application/json");
        });
        // It always fails, so that the game asks again.
        server_.Get("/port/api/protocal", [this](const httplib::Request&, httplib::Response& response) {
            ++policyRequests;
            response.status = 500;
        });
        server_.set_keep_alive_max_count(1);
        // Icons that hang each hold one.
        server_.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    IconServer(const IconServer&) = delete;
    IconServer& operator=(const IconServer&) = delete;
    // Ends the listening, without which the join of `serving_` would not return. That thread is
    // declared last and so is joined before the server and the counts are destroyed.
    ~IconServer() { server_.stop(); }

    // How often each icon was asked for, by the app's name.
    std::map<std::string, int> asked() {
        // Returns a copy made under the lock, so the caller can go through it while the server
        // goes on counting.
        const std::scoped_lock lock(mutex_);
        return asked_;
    }

    std::string url;
    std::atomic<int> policyRequests = 0;

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::map<std::string, int> asked_;
    std::jthread serving_;
};

// Gives the real client's replies time to come in between steps, until `done` or until the game's clock has
// reached `seconds`.
void playFor(Stage& stage, double seconds, const std::function<bool()>& done) {
    // The game's clock runs ahead of the real one here: 20 s are 1200 steps, which may pass in
    // little more than a second. Limits that the client measures in real time need
    // `playInRealTime`.
    for (int step = 0; step < seconds * 60 && !done(); ++step) {
        std::this_thread::sleep_for(1ms);
        stage.step();
    }
}

// The entries of the three lists, with their places.
void forEachApp(const std::function<void(const APP_TYPE& app, int place)>& visit) {
    const AppManager& catalogue = AppManager::getInstance();
    for (const PromotedList* list :
         {&catalogue.tuichuList(), &catalogue.xinList(), &catalogue.huobaoList()}) {
        // Places start from 0 in each list, matching the numbers at the end of the icons' names.
        for (int place = 0; place < list->size(); ++place) visit(list->apps[place], place);
    }
}

// Of each list's 12 icons, those at 0 and 11 are not there, and the one at 6 is a web page.
TEST(BrokenIcons, HoldUpNoOtherIcon) {
    constexpr int kApps = 12;
    // Three of the 12 places are broken, so 3 * 9 = 27 icons can arrive.
    constexpr int kGoodIcons = 3 * (kApps - 3);
    const auto isBroken = [](int place) { return place == 0 || place == 6 || place == kApps - 1; };
    IconServer server(kApps, [&isBroken, icon = iconBytes()](int place, httplib::Response& response) {
        if (place == 6) {
            // This comes with status 200, so that nothing but its content tells it from a picture.
            response.set_content("<html><body>Not here</body></html>", "text/html");
        } else if (isBroken(place)) {
            response.status = 404;
        } else {
            response.set_content(icon, "image/png");
        }
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    int goodIcons = 0;
    const auto allGoodIconsHere = [&] {
        // Counted afresh on each call, as the loop asks after every step. The last count stays in
        // `goodIcons` for the check.
        goodIcons = 0;
        forEachApp(
            [&](const APP_TYPE& app, int place) { goodIcons += !isBroken(place) && app.image ? 1 : 0; });
        return goodIcons == kGoodIcons;
    };
    playFor(stage, 20, allGoodIconsHere);
    EXPECT_EQ(goodIcons, kGoodIcons);
    // Plays on after the good icons are there, so that further requests would show up in the
    // counts.
    playFor(stage, 20, [] { return false; });
    for (const auto& [name, times] : server.asked()) {
        const int place = std::stoi(name.substr(name.find_first_of("0123456789")));
        // A good icon may be fetched once and a broken one tried three times at most. The place is
        // read from the digits of the name: "popular11" gives 11, which is broken.
        EXPECT_LE(times, isBroken(place) ? 3 : 1) << name;
    }
}

// Steps as a real host does, sixty a second, so that the client's limits and the game's clock agree.
void playInRealTime(Stage& stage, double seconds, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < seconds * 60 && !done(); ++step) {
        // The moments are reckoned from the start and not from the last step, so a slow step is
        // caught up with and delays do not add up. The division gives 16,666 microseconds a step.
        std::this_thread::sleep_until(start + step * std::chrono::microseconds(1'000'000 / 60));
        stage.step();
    }
}

// Of each list's 12 icons, those at even places are asked for and never sent.
TEST(HangingIcons, HoldUpNoOtherIcon) {
    constexpr int kApps = 12;
    // Half of the 36 places are odd, which makes 18 icons that can arrive.
    constexpr int kGoodIcons = 3 * kApps / 2;
    constexpr double kSeconds = 20;
    const auto hangs = [](int place) { return place % 2 == 0; };
    std::atomic<bool> over = false;
    IconServer server(kApps, [&](int place, httplib::Response& response) {
        const auto since = std::chrono::steady_clock::now();
        // Holds the request far longer than the 20 s of play, unless the test ends first.
        while (hangs(place) && !over && std::chrono::steady_clock::now() - since < 60s)
            std::this_thread::sleep_for(5ms);
        response.set_content(iconBytes(), "image/png");
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    int goodIcons = 0;
    const auto allGoodIconsHere = [&] {
        goodIcons = 0;
        forEachApp([&](const APP_TYPE& app, int place) { goodIcons += !hangs(place) && app.image ? 1 : 0; });
        return goodIcons == kGoodIcons;
    };
    const auto start = std::chrono::steady_clock::now();
    playInRealTime(stage, kSeconds, allGoodIconsHere);
    RecordProperty(
        "seconds_for_good_icons",
        static_cast<int>(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    EXPECT_EQ(goodIcons, kGoodIcons);
    // Lets the hanging handlers return. The stage and then the server are destroyed after this,
    // and the server waits for its handlers.
    over = true;
}

// An icon that comes after the first try's silence comes on a later try. Each list has 4 apps.
TEST(SlowIcons, ComeOnALaterTry) {
    constexpr int kApps = 4;
    for (const auto wait : {3s, 4s}) {
        std::atomic<bool> over = false;
        IconServer server(kApps, [&](int /*place*/, httplib::Response& response) {
            // The delay starts anew with each request, so asking again is not enough: a later try
            // has to be patient for longer than the first one was.
            const auto since = std::chrono::steady_clock::now();
            while (!over && std::chrono::steady_clock::now() - since < wait) std::this_thread::sleep_for(5ms);
            response.set_content(iconBytes(), "image/png");
        });
        Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
        int icons = 0;
        const auto allIconsHere = [&] {
            icons = 0;
            forEachApp([&](const APP_TYPE& app, int /*place*/) { icons += app.image ? 1 : 0; });
            return icons == 3 * kApps;
        };
        playInRealTime(stage, 60, allIconsHere);
        EXPECT_EQ(icons, 3 * kApps) << "with icons that take " << wait.count() << " s";
        over = true;
    }
}

// Bytes a second, shared by every transfer that it carries, which take their turns.
class SharedLink {
public:
    explicit SharedLink(double rate) : rate_(rate) {}

    void carry(std::size_t bytes) {
        std::chrono::steady_clock::time_point until;
        {
            const std::scoped_lock lock(mutex_);
            // The maximum keeps idle time from being saved up: after a pause the next piece starts
            // from now and not from the end of the last one.
            free_ = std::max(free_, std::chrono::steady_clock::now()) +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(static_cast<double>(bytes) / rate_));
            until = free_;
        }
        // Sleeps without the lock, so that others can book their turn meanwhile. `until` was
        // copied because they move `free_` on.
        std::this_thread::sleep_until(until);
    }

private:
    double rate_;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point free_;
};

// A picture that does not shrink when it is packed.
std::string noisyPng(int side) {
    Image noise = Image::blank(side, side);
    std::uint32_t state = 1;
    for (std::uint8_t& channel : noise.rgba) {
        // The start value is fixed, so each run gets the same picture. The top byte is taken
        // because the low bits of such a generator repeat after few steps.
        state = state * 1664525U + 1013904223U;
        channel = static_cast<std::uint8_t>(state >> 24U);
    }
    const TemporaryFolder folder;
    EXPECT_TRUE(noise.save(folder.path() / "noise.png"));
    // The bytes are read into the result before the folder is destroyed at the end of the
    // function.
    return folder.read("noise.png");
}

// Three icons of 32 KB share a link of 4 KB a second, so that each takes 24 s, four times the first try's
// silence and more than any fixed limit for a try of an icon had allowed. Each list has one app.
TEST(SlowIcons, ComeOverASlowLinkThatTheyShare) {
    constexpr std::size_t kLinkRate = 4096;
    constexpr std::size_t kPiece = 512;
    const std::string icon = noisyPng(92);
    // 92 * 92 * 4 = 33,856 bytes of noise hardly shrink. The test needs at least 7 s of the link
    // for one icon, 28,672 bytes, and stops here if the picture were packed smaller.
    ASSERT_GT(icon.size(), 7 * kLinkRate);
    SharedLink link(kLinkRate);
    std::atomic<bool> over = false;
    IconServer server(1, [&](int /*place*/, httplib::Response& response) {
        response.set_content_provider(
            icon.size(), "image/png",
            [&](std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
                // The provider is called again with a growing offset until the whole size is sent;
                // the last piece is whatever remains.
                const std::size_t piece = std::min(kPiece, icon.size() - offset);
                link.carry(piece);
                // A false result breaks the transfer off, so the server need not send the rest
                // over the slow link once the test is done.
                return !over && sink.write(icon.data() + offset, piece);
            });
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    int icons = 0;
    const auto allIconsHere = [&] {
        icons = 0;
        forEachApp([&](const APP_TYPE& app, int /*place*/) { icons += app.image ? 1 : 0; });
        return icons == 3;
    };
    const auto start = std::chrono::steady_clock::now();
    playInRealTime(stage, 45, allIconsHere);
    RecordProperty(
        "seconds_for_icons",
        static_cast<int>(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    EXPECT_EQ(icons, 3);
    over = true;
}

// The first request for each list, and the title's for the policy, are taken and never answered. The lists
// come within seconds, and a policy popup that is opened meanwhile gets its text at once.
TEST(HangingRequests, HoldUpNeitherTheListsNorThePolicyForLong) {
    std::atomic<bool> over = false;
    std::mutex mutex;
    std::map<std::string, int> asked;
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // The type is part of the key, so the first request for each of the three lists is counted
        // by itself. The policy has no type and goes by its path.
        const std::string what = request.path + request.get_param_value("type");
        bool first = false;
        {
            const std::scoped_lock lock(mutex);
            // Decided under the lock, since requests arrive on several threads and exactly one for
            // each key may count as the first.
            first = ++asked[what] == 1;
        }
        const auto since = std::chrono::steady_clock::now();
        while (first && !over && std::chrono::steady_clock::now() - since < 60s)
            std::this_thread::sleep_for(5ms);
        if (request.path.ends_with("protocal")) {
            response.set_content(R"({"data":{"p_content":"<p>We keep nothing.</p>"}})", "application/json");
        } else {
            response.set_content(listReply({"app" + request.get_param_value("type")}), "application/json");
        }
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = url});
    stage.enter(SCENE_HOME);
    const auto start = std::chrono::steady_clock::now();
    const auto secondsSince = [](std::chrono::steady_clock::time_point then) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count();
    };
    // A second of play for the title's own request for the policy to go out and hang, before the
    // popup asks for the text.
    playInRealTime(stage, 1, [] { return false; });
    QuibSDKManager::onYinSiZhengCe();
    const auto opened = std::chrono::steady_clock::now();
    const YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    playInRealTime(stage, 5, [&] { return !policy.getYinSiNeiRong().empty(); });
    EXPECT_LT(secondsSince(opened), 2);
    // The markup is gone from the text, and the end of the paragraph has become a line break.
    EXPECT_EQ(policy.getYinSiNeiRong(), "We keep nothing.\n");

    const AppManager& catalogue = AppManager::getInstance();
    playInRealTime(stage, 10, [&] {
        return catalogue.tuichuLoaded() && catalogue.xinLoaded() && catalogue.huobaoLoaded();
    });
    RecordProperty("seconds_for_lists", static_cast<int>(secondsSince(start)));
    // Reckoned from before the policy was opened, and tighter than the play above could last, so
    // lists that come late fail here.
    EXPECT_LT(secondsSince(start), 8);
    EXPECT_TRUE(catalogue.tuichuLoaded() && catalogue.xinLoaded() && catalogue.huobaoLoaded());
    over = true;
    // Has to come before the end of the test: `serving` is joined there before `server` is
    // destroyed, and would still be listening. `over` is set first so that no handler holds this
    // up.
    server.stop();
}

// With every icon trickling in, and every screen that asks for them open, the privacy policy is asked for at
// once.
TEST(TricklingIcons, LeaveRoomForThePolicy) {
    std::atomic<bool> over = false;
    IconServer server(12, [&](int /*place*/, httplib::Response& response) {
        // One byte every 400 ms, without an end: such an icon is neither silent nor ever complete,
        // and keeps its transfer going until `over` is set.
        response.set_chunked_content_provider("image/png", [&](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(400ms);
            return !over && sink.write("x", 1);
        });
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    stage.enter(SCENE_HOME);
    const AppManager& catalogue = AppManager::getInstance();
    playInRealTime(stage, 10, [&] { return catalogue.tuichuLoaded() && catalogue.huobaoLoaded(); });
    AppView::open();
    stage.pressBack();
    QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    playInRealTime(stage, 3, [] { return false; });

    // The server fails each policy request, so the game may have asked before. What matters is
    // that the count rises after the call below.
    const int asked = server.policyRequests;
    YinSiZhengCeManager::getInstance().addYinSiHttp();
    const auto askedAt = std::chrono::steady_clock::now();
    playInRealTime(stage, 30, [&] { return server.policyRequests > asked; });
    EXPECT_GT(server.policyRequests, asked);
    // The play above may last 30 s, but stops at the first new request, so this measures how long
    // the request waited behind the icons.
    EXPECT_LT(std::chrono::steady_clock::now() - askedAt, 1s);
    over = true;
}

// The rest of the game takes about 170 MB, and each icon that is drawn costs about as much again on the GPU,
// so the icons may take this within the 300 MB that the game may take at most.
constexpr std::size_t kMostIconBytes = std::size_t{64} << 20U;

TEST(HostileCatalogue, ThreeListsOfLargeIconsStayWithinTheGamesMemory) {
    Image large = Image::blank(512, 512);
    // A row has 512 * 4 = 2048 bytes, so each row gets one value, which starts again from 0 at row
    // 256. Such a picture packs small but is large once unpacked.
    for (std::size_t i = 0; i < large.rgba.size(); ++i) large.rgba[i] = static_cast<std::uint8_t>(i / 2048);
    const TemporaryFolder folder;
    ASSERT_TRUE(large.save(folder.path() / "large.png"));
    const int apps = static_cast<int>(kMostAppsInList);
    IconServer server(apps, [icon = folder.read("large.png")](int /*place*/, httplib::Response& response) {
        response.set_content(icon, "image/png");
    });
    Stage stage({.http = std::make_shared<CurlHttpClient>(), .server = server.url});
    int icons = 0;
    std::size_t bytes = 0;
    const auto allIconsHere = [&] {
        icons = 0;
        bytes = 0;
        forEachApp([&](const APP_TYPE& app, int /*place*/) {
            if (!app.image) return;
            ++icons;
            // Four bytes for each pixel of the image as the game keeps it, whatever the file's
            // size was. At the full 512 x 512 an icon takes 1 MiB, so 64 of them would already
            // reach the limit.
            bytes += static_cast<std::size_t>(app.image->size().width * app.image->size().height) * 4;
        });
        return icons == 3 * apps;
    };
    playFor(stage, 600, allIconsHere);
    EXPECT_EQ(icons, 3 * apps);
    EXPECT_LT(bytes, kMostIconBytes);
}

// The number in a case is how many popular apps must be kept, 0 if it is left out. The same odd
// text counts for nothing with status 500 and gives 4 apps with 200, while the list of 10,000 is
// cut to `kMostAppsInList`.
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
