#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "app/start.h"
#include "engine/render/texture.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/sdk_manager.h"
#include "host/stage.h"
#include "support/many_scans.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::ElementsAre;
using testing::Field;

AppManager& catalogue() {
    return AppManager::getInstance();
}

auto named(const std::string& name) {
    return Field(&APP_TYPE::app_name, name);
}

std::string blankPng(int width, int height) {
    const TemporaryFolder folder;
    const auto path = folder.write("icon.png", "");
    EXPECT_TRUE(Image::blank(width, height).save(path));
    return readFile(path);
}

TEST(Catalogue, LeavesOutInstalledAppsAndRepeats) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    reportInstalledApps("b");
    reportInstalledApps("a,,c,");
    stage.answerList(5, {"a", "b", "c", "d", "b"});
    stage.answerList(2, {"a"});
    stage.answerList(1, {});
    EXPECT_THAT(gameData().getAppList(), ElementsAre("a", "", "c"));
    EXPECT_THAT(catalogue().huobaoList().apps, ElementsAre(named("b"), named("d")));
    EXPECT_TRUE(catalogue().xinList().loaded && catalogue().xinList().apps.empty());

    // A reply without apps is final, and the three lists are then never complete.
    catalogue().addTuiChuAppHttp();
    stage.wait(2);
    EXPECT_FALSE(catalogue().tuichuList().loaded || gameData().getISAPPQUEST());
    EXPECT_EQ(stage.countRequests("?type=1"), 1);
    EXPECT_EQ(stage.countRequests("icons.test"), 0);
}

TEST(Catalogue, ANewLaunchKnowsTheAppsThatTheHostReportedBefore) {
    {
        Stage stage;
        reportInstalledApps("installed,other");
        stage.step();
    }
    Bench relaunched;
    relaunched.engine().launch(startGame("http://server.test"));
    EXPECT_THAT(gameData().getAppList(), ElementsAre("installed", "other"));
    relaunched.requests().answer("?type=5", listReply({"installed", "new"}));
    relaunched.step();
    EXPECT_THAT(catalogue().huobaoList().apps, ElementsAre(named("new")));
}

TEST(Catalogue, AsksAgainForAListThatFailed) {
    Stage stage;
    stage.answerList(2, {"a"});
    stage.answerList(5, {"b"});
    stage.requests().fail("?type=1", "no route");
    stage.wait(1.1);
    EXPECT_THAT(stage.log(), testing::Contains("http fail: no route"));
    stage.answerList(1, {"c"});
    EXPECT_TRUE(gameData().getISAPPQUEST());
}

TEST(Catalogue, TheGamesOwnEntryDecidesWhetherRecommendedAppsAreDownloaded) {
    Stage stage;
    const auto methodFor = [&stage](bool isRecommend) {
        QuibSDKManager::onApp("link", isRecommend);
        return stage.hostCalls().calls().back().method;
    };
    EXPECT_EQ(methodFor(true), "onDownApp");
    EXPECT_EQ(methodFor(false), "onApp");
    reportInstalledApps("com.pellow.Babbelwin.stovia");
    stage.answerList(1, {"com.pellow.Babbelwin.stovia"});
    EXPECT_EQ(methodFor(true), "onApp");
}

TEST(Catalogue, SpreadsTheBadgesOverFifteenAppsOrMore) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Stage stage({.seed = seed});
        stage.answerList(5, someNames(15));
        int previous = -2;
        for (const int index : catalogue().Bottom_New()) EXPECT_GE(index, std::exchange(previous, index) + 2);
        EXPECT_LT(previous, 15);
    }
}

// An icon that is on its way, however long it takes, holds up none of the others.
TEST(Catalogue, FetchesAFewIconsAtATimeFromTheEndOfEachListAndEachOnceBeforeAnyAgain) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"a", "b"}, {"c"}, {"d", "a", "e"});
    const auto tagsSent = [&stage] {
        std::vector<std::string> tags;
        for (const HttpRequest& request : stage.requests().sent()) {
            if (request.url.starts_with("http://icons.test/")) tags.push_back(request.tag);
        }
        return tags;
    };
    stage.wait(0.5);
    EXPECT_THAT(tagsSent(), ElementsAre("tuichu_b", "tuichu_a", "xin_c", "huobao_e"));
    stage.requests().fail("icons.test/a");
    stage.wait(3);
    EXPECT_THAT(tagsSent(), ElementsAre("tuichu_b", "tuichu_a", "xin_c", "huobao_e", "huobao_a"));
    stage.serveIcons(1);
    EXPECT_THAT(tagsSent(),
                ElementsAre("tuichu_b", "tuichu_a", "xin_c", "huobao_e", "huobao_a", "huobao_d", "tuichu_a"));
    for (const PromotedList* list :
         {&catalogue().tuichuList(), &catalogue().xinList(), &catalogue().huobaoList()}) {
        EXPECT_TRUE(
            std::ranges::all_of(list->apps, [](const APP_TYPE& app) { return app.image != nullptr; }));
    }
}

// With every screen open, whichever asks for an icon: no more than four are on their way at once, and each is
// asked for once before any is asked for again.
TEST(Catalogue, EveryIconRequestKeepsToTheSameLimits) {
    Stage stage;
    stage.enter(SCENE_MAP);
    const Stage::Names popular = someNames(40);
    stage.answerLists(someNames(5, "exit"), someNames(12, "new"), popular);
    AppView::open();
    stage.pressBack();
    QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    const auto iconsOnTheirWay = [&stage] {
        return std::ranges::count_if(stage.requests().pending(), [](const HttpRequest& request) {
            return request.url.starts_with("http://icons.test/");
        });
    };
    std::ptrdiff_t most = 0;
    for (int step = 0; step < 10 * 60; ++step) {
        stage.step();
        most = std::max(most, iconsOnTheirWay());
    }
    EXPECT_EQ(most, 4);

    while (iconsOnTheirWay() > 0) stage.requests().fail("icons.test/");
    stage.missingIcons = popular;
    stage.serveIcons(60);
    std::map<std::string, int> asked;
    std::size_t lastFirstTry = 0;
    std::size_t firstRetry = stage.requests().sent().size();
    for (std::size_t i = 0; i < stage.requests().sent().size(); ++i) {
        const std::string& url = stage.requests().sent()[i].url;
        if (!url.starts_with("http://icons.test/")) continue;
        if (++asked[url] == 1) lastFirstTry = i;
        if (asked[url] == 2) firstRetry = std::min(firstRetry, i);
    }
    EXPECT_EQ(asked.size(), 5 + 12 + 40);
    EXPECT_LT(lastFirstTry, firstRetry);
    EXPECT_EQ(asked.at("http://icons.test/app39"), 3);
}

TEST(Catalogue, RefusesBadIconsAndShrinksLargeOnes) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"a"}, {"b"}, {"c"});
    const auto isAsked = [&stage](const std::string& url) {
        return std::ranges::count(stage.requests().pending(), url, &HttpRequest::url) > 0;
    };
    for (const std::string& bad :
         {std::string("no picture"), iconBytes().substr(0, 200), blankPng(4000, 1)}) {
        for (int step = 0; step < 5 * 60 && !isAsked("http://icons.test/a"); ++step) stage.step();
        stage.requests().answer("icons.test/a", bad);
        stage.step(2);
    }
    EXPECT_FALSE(catalogue().tuichuList().apps[0].image);
    EXPECT_TRUE(catalogue().iconGivenUp(catalogue().tuichuList(), 0));
    EXPECT_EQ(stage.countRequests("icons.test/a"), 3);

    stage.requests().answer("icons.test/b", blankPng(1024, 512));
    stage.step(2);
    EXPECT_EQ(catalogue().xinList().apps[0].image->size(), (Size{254, 127}));
}

// A grainy picture, which takes as long to decode as a real icon of its size.
std::string grainyPng(int side) {
    Random grain(static_cast<std::uint64_t>(side));
    Image image = Image::blank(side, side);
    for (std::uint8_t& byte : image.rgba) byte = static_cast<std::uint8_t>(grain.next());
    const TemporaryFolder folder;
    const auto path = folder.write("icon.png", "");
    EXPECT_TRUE(image.save(path));
    return readFile(path);
}

void awaitIconRequests(Stage& stage, std::ptrdiff_t count) {
    const auto asked = [&stage] {
        return std::ranges::count_if(stage.requests().pending(), [](const HttpRequest& request) {
            return request.url.starts_with("http://icons.test/");
        });
    };
    for (int step = 0; step < 5 * 60 && asked() < count; ++step) stage.step();
    ASSERT_EQ(asked(), count);
}

// The step that brings an icon leaves its decoding to another thread, and a later step takes the picture.
TEST(Catalogue, DecodesIconsBesideTheGame) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"a"}, {"b"}, {"c"});
    awaitIconRequests(stage, 3);
    stage.requests().answer("icons.test/a", grainyPng(1024));
    stage.step();
    EXPECT_FALSE(catalogue().tuichuList().apps[0].image);
    stage.step();
    ASSERT_TRUE(catalogue().tuichuList().apps[0].image);
    EXPECT_EQ(catalogue().tuichuList().apps[0].image->size(), (Size{254, 254}));
}

// A run that ends while its icons are decoded leaves their pictures to no one: the next run counts and
// fetches its own as if there had been none, and the end waits for no more than the icon at hand.
TEST(Catalogue, AnEndedRunLeavesItsIconsToNoOne) {
    const std::string large = grainyPng(2048);
    for (const bool decodedBeforeTheEnd : {true, false}) {
        Stage stage;
        stage.enter(SCENE_MAP);  // the title would ask for icons too
        stage.answerLists({"a"}, {"b"}, {"c", "d"});
        awaitIconRequests(stage, 4);
        for (const char* name : {"a", "b", "c", "d"})
            stage.requests().answer(std::string("icons.test/") + name, large);
        stage.engine().step();  // not the bench's step, which would wait for the decoder
        if (decodedBeforeTheEnd) pictures().awaitAll();  // their pictures wait in the mailbox
    }
    Stage stage;
    stage.enter(SCENE_MAP);
    stage.answerLists({"a"}, {"b"}, {"c", "d"});
    stage.serveIcons(1);
    for (const PromotedList* list :
         {&catalogue().tuichuList(), &catalogue().xinList(), &catalogue().huobaoList()}) {
        for (const APP_TYPE& app : list->apps) EXPECT_TRUE(app.image) << app.app_name;
    }
    EXPECT_EQ(stage.countRequests("icons.test/"), 4);
}

// However long the icons at hand take to decode, a run ends without waiting for them.
TEST(Catalogue, TheEndOfARunWaitsForNoDecode) {
    using Clock = std::chrono::steady_clock;
    const std::string slow = progressiveJpeg(2048, 999);  // as slow as an icon may be
    const Clock::time_point before = Clock::now();
    ASSERT_TRUE(Image::decode(slow));
    const Clock::duration decoding = Clock::now() - before;

    auto stage = std::make_unique<Stage>();
    stage->enter(SCENE_MAP);  // the title would ask for icons too
    stage->answerLists({"a"}, {"b"}, {"c", "d"});
    awaitIconRequests(*stage, 4);
    for (const char* name : {"a", "b", "c", "d"})
        stage->requests().answer(std::string("icons.test/") + name, slow);
    stage->engine().step();  // not the bench's step, which would wait for the decoder
    std::this_thread::sleep_for(decoding / 4);
    const Clock::time_point ending = Clock::now();
    stage.reset();
    EXPECT_LT(Clock::now() - ending, decoding / 2);
}

TEST(Catalogue, TriesABrokenIconAFewTimesWithGrowingPausesAndFetchesTheOthersMeanwhile) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.requests().answer("?type=1", listReply({"odd"}, "ftp://icons.test/"));
    stage.answerList(2, {"lost", "a", "page", "b"});
    stage.answerList(5, {"c"});
    stage.missingIcons = {"lost"};
    stage.notPictures = {"page"};
    // When each icon was asked for, in steps.
    std::map<std::string, std::vector<int>> asked;
    for (int step = 0; step < 30 * 60; ++step) {
        for (const std::string name : {"lost", "page", "a", "b", "c", "odd"}) {
            if (stage.countRequests("test/" + name) > std::ssize(asked[name])) asked[name].push_back(step);
        }
        stage.serveIcons(1.0 / 60);
    }
    for (const std::string broken : {"lost", "page"}) {
        const std::vector<int>& steps = asked[broken];
        ASSERT_EQ(steps.size(), 3) << broken;
        EXPECT_LT(steps[1] - steps[0], steps[2] - steps[1]) << broken << ": the pauses grow";
    }
    for (const std::string good : {"a", "b", "c"}) {
        ASSERT_EQ(asked[good].size(), 1) << good;
        EXPECT_LT(asked[good][0], asked["lost"][1]) << good << " waits for a broken icon";
    }
    EXPECT_TRUE(asked["odd"].empty());
    const PromotedList& fresh = catalogue().xinList();
    EXPECT_TRUE(catalogue().iconGivenUp(fresh, 0) && catalogue().iconGivenUp(fresh, 2));
    EXPECT_FALSE(catalogue().iconGivenUp(fresh, 1));
    EXPECT_TRUE(catalogue().iconGivenUp(catalogue().tuichuList(), 0));
}

// A given-up icon is asked for again after a long rest, which grows each time: a host that comes back gets
// its icons, and a broken one is asked no more than a few times in five minutes.
TEST(Catalogue, AsksAgainForAGivenUpIconAfterALongRestThatGrows) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"back"}, {"broken"}, {"fine"});
    stage.missingIcons = {"back", "broken"};
    stage.serveIcons(40);
    EXPECT_TRUE(catalogue().iconGivenUp(catalogue().tuichuList(), 0));
    EXPECT_EQ(stage.countRequests("icons.test/broken"), 3);

    stage.missingIcons = {"broken"};
    stage.serveIcons(40);
    EXPECT_TRUE(catalogue().tuichuList().apps[0].image);
    EXPECT_EQ(stage.countRequests("icons.test/back"), 4);
    EXPECT_EQ(stage.countRequests("icons.test/broken"), 4);
    stage.serveIcons(220);
    EXPECT_EQ(stage.countRequests("icons.test/broken"), 5);
    EXPECT_TRUE(catalogue().iconGivenUp(catalogue().xinList(), 0));
}

TEST(Catalogue, FetchesIconsFromWebAddressesOnly) {
    const std::vector<std::pair<std::string, int>> cases{
        {"file:///etc/", 0}, {"ftp://host/", 0}, {"host/http://", 0}, {"", 0}, {"HTTPS://host/", 1}};
    for (const auto& [address, requests] : cases) {
        Stage stage;
        stage.requests().answer("?type=1", listReply({"picture"}, address));
        stage.step();
        catalogue().addPngHttp2(0);
        EXPECT_EQ(stage.countRequests("picture"), requests) << address;
    }
}

}  // namespace
}  // namespace babbelwin
