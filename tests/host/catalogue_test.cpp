#include "engine/render/texture.h"
#include "host/sdk_manager.h"
#include "host/stage.h"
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

TEST(Catalogue, FetchesOneIconAtATimeFromTheEndOfEachList) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"a", "b"}, {"c"}, {"d", "a"});
    for (const char* tag : {"tuichu_b", "tuichu_a", "xin_c", "huobao_a", "huobao_d"}) {
        stage.wait(0.2);
        ASSERT_THAT(stage.requests().pending(), testing::Contains(Field(&HttpRequest::tag, tag)));
        stage.requests().answer("icons.test", iconBytes());
    }
    stage.wait(0.2);
    EXPECT_EQ(stage.countRequests("icons.test"), 5);
    EXPECT_TRUE(catalogue().huobaoList().apps[0].image);
}

TEST(Catalogue, RefusesBadIconsWithoutHammeringTheServerAndShrinksLargeOnes) {
    Stage stage;
    stage.enter(SCENE_MAP);  // the title would ask for icons too
    stage.answerLists({"a"}, {"b"}, {"c"});
    const APP_TYPE& app = catalogue().tuichuList().apps[0];
    stage.wait(0.1);
    int requests = 1;
    for (const std::string& bad :
         {std::string("no picture"), iconBytes().substr(0, 200), blankPng(4000, 1)}) {
        stage.requests().answer("icons.test/a", bad);
        stage.wait(0.9);
        EXPECT_FALSE(app.image);
        EXPECT_EQ(stage.countRequests("icons.test"), requests++);
        stage.wait(0.2);
    }
    stage.requests().answer("icons.test/a", blankPng(1024, 512));
    stage.step();
    EXPECT_EQ(app.image->size(), (Size{256, 128}));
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
