// Consent, the policy and the rating prompt.
#include "host/ping_fen.h"
#include "host/privacy/policy_manager.h"
#include "host/privacy/policy_views.h"
#include "host/privacy/yin_si_view.h"
#include "host/sdk_manager.h"
#include "host/stage.h"

namespace babbelwin {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The HTML goes into the JSON unescaped, so it must hold no quotation mark or backslash.
std::string policyReply(const std::string& html) {
    return R"({"data":{"p_content":")" + html + R"("}})";
}

TEST(Consent, IsAskedAtEveryStartUntilItIsGiven) {
    // The three games start one after another on this same device: the first is refused, the
    // second is agreed to, and the third must go straight to the logo without a tap.
    const BenchOptions device;
    {
        Stage first(device, Game::Parent::New);
        // ElementsAre allows nothing beyond these three in this order, so a policy request at the
        // start would fail here too.
        EXPECT_THAT(first.requests().sent(),
                    ElementsAre(Field(&HttpRequest::url, "http://server.test/port/api/appList?type=2"),
                                Field(&HttpRequest::url, "http://server.test/port/api/appList?type=5"),
                                Field(&HttpRequest::url, "http://server.test/port/api/appList?type=1")));
        EXPECT_FALSE(buttons().isVisible());
        first.wait(0.3);
        first.tap(middleOf(currentView()->part("di/agree")));  // it is still popping in
        first.wait(0.3);
        // The button answers now, 0.6 s after the start. Had the early tap on "agree" counted, the
        // refusal could not have followed it.
        EXPECT_THAT(first.callsFromTap(middleOf(currentView()->part("di/disagree"))), ElementsAre("onExit"));
    }
    {
        Stage second(device, Game::Parent::New);
        ASSERT_TRUE(findInScene<YinSiView>());
        second.wait(0.6);
        const Vec2 agree = middleOf(currentView()->part("di/agree"));
        second.tap(agree);
        // The second tap lands while the view is on its way out and must not count: onAllInit is
        // expected once.
        second.tap(agree);
        second.wait(0.4);
        EXPECT_EQ(screens().getCurrentScene(), SCENE_LOGO);
        EXPECT_EQ(second.hostCalls().count("onAllInit"), 1);
    }
    const Stage third(device, Game::Parent::New);
    EXPECT_EQ(screens().getCurrentScene(), SCENE_LOGO);
}

// Two requests at most are out at once, so that one that hangs holds up no other, and the popup's asking
// every half second does not gather them.
TEST(Policy, IsAskedForAgainWhenARequestHasFailedUntilAUsableTextComes) {
    Stage stage({.size = {2340, 1080}, .safeInset = 80.6F}, Game::Parent::New);
    QuibSDKManager::onYinSiZhengCe();
    const Node& popup = *findInScene<YinSiZhengCeKuangView>();
    stage.wait(15);
    // Asking every half second for 15 s makes about thirty attempts, of which two become requests.
    EXPECT_EQ(stage.countRequests("/port/api/protocal?p_type=1"), 2);

    // A failure, a reply without a text and a text of blanks each free one of the two places, and
    // the popup's next attempt fills it: 2 + 3 = 5 requests, with the loading picture still up.
    stage.requests().fail("protocal");
    stage.wait(0.6);
    stage.requests().answer("protocal", "{}");
    stage.wait(0.6);
    stage.requests().answer("protocal", policyReply("<p> </p>"));
    stage.wait(0.6);
    EXPECT_TRUE(popup.find("video_loading"));
    EXPECT_EQ(stage.countRequests("protocal"), 5);

    stage.requests().answer("protocal", policyReply("<p>Good</p>"));
    stage.wait(0.6);
    // A call from outside the popup still sends a request, the sixth, although the text has come.
    // Its unusable answer must leave "Good" standing, and the 3 s after it show that the popup has
    // stopped asking.
    YinSiZhengCeManager::getInstance().addYinSiHttp();
    stage.requests().answer("protocal", "garbage that must not replace it");
    stage.wait(3);
    EXPECT_FALSE(popup.find("video_loading"));
    EXPECT_EQ(popup.part<Text>("info").text(), "Good\n");
    EXPECT_EQ(stage.countRequests("protocal"), 6);
    // The button in the second layout starts at the safe inset without its fraction: 80.6 becomes
    // 80.
    EXPECT_EQ(popup.children().at(1)->part("close").windowBox().left(), 80);
}

TEST(Policy, IsFetchedWithTheFirstTitleScreenOnly) {
    Stage stage;
    stage.enter(SCENE_HOME);
    stage.enter(SCENE_HOME);
    // No reply has come between the two entries, so it is the first entry itself, not a text
    // received, that rules out a second request.
    EXPECT_EQ(stage.countRequests("protocal"), 1);
}

// Enters the map three times: the third entry is the one that may put the prompt up.
const PingFenView* promptOnThirdEntry(Stage& stage) {
    for (int entry = 1; entry <= 3; ++entry) {
        // Looks before each entry, so a prompt that comes up after the first or second one fails
        // here, as does one that the caller has not yet let close. The result is null if the third
        // entry brings none.
        EXPECT_FALSE(findInScene<PingFenView>());
        stage.enter(SCENE_MAP);
    }
    return findInScene<PingFenView>();
}

TEST(Rating, IsAskedOnEveryThirdMapUntilItIsConfirmed) {
    Stage stage({}, Game::Parent::New);
    // Each way of refusing starts the count of three again, which the next call of
    // promptOnThirdEntry relies on.
    for (const char* refusal : {"bg/quxiao", "bg/close"}) {
        const Node* prompt = promptOnThirdEntry(stage);
        ASSERT_TRUE(prompt);
        // This button lies under the prompt. The tap must not reach it, which the closed menu
        // shows once the prompt has gone.
        stage.tap(middleOf(buttons().button("set_on")));
        EXPECT_THAT(stage.callsFromTap(middleOf(prompt->part(refusal))), IsEmpty());
        stage.wait(0.6);
        EXPECT_FALSE(buttons().isMenuOpen());
    }
    EXPECT_THAT(stage.callsFromTap(middleOf(promptOnThirdEntry(stage)->part("bg/queren"))),
                ElementsAre("onCommon"));
    stage.wait(0.6);
    // After the confirmation, three more entries must bring no prompt.
    EXPECT_FALSE(promptOnThirdEntry(stage));
}

TEST(Rating, AClosingPromptTakesNoPress) {
    Stage stage({}, Game::Parent::New);
    const Node* prompt = promptOnThirdEntry(stage);
    ASSERT_TRUE(prompt);
    stage.tap(middleOf(prompt->part("bg/quxiao")));
    // The prompt is still there while it closes, so its parts can be looked up, but "queren" must
    // no longer do anything. After the wait below the pointer may not be used.
    EXPECT_THAT(stage.callsFromTap(middleOf(prompt->part("bg/queren"))), IsEmpty());
    stage.wait(0.6);
    // Nothing was stored by the refusal or by the late tap, so the prompt is due again after three
    // entries.
    EXPECT_FALSE(store().getBool("has_pingfen"));

    prompt = promptOnThirdEntry(stage);
    ASSERT_TRUE(prompt);
    const Vec2 confirm = middleOf(prompt->part("bg/queren"));
    stage.tap(confirm);
    // The second tap meets a prompt that is already closing, so the host is called once.
    stage.tap(confirm);
    EXPECT_EQ(stage.hostCalls().count("onCommon"), 1);
}

// Its buttons lie over steps of the map on some windows, and a child taps twice.
TEST(Rating, AClosingPromptKeepsASecondTapFromTheMap) {
    const std::vector<Size> windows{{1024, 768}, {2340, 1080}, {800, 600}, {936, 432}};
    for (const Size window : windows) {
        for (const char* refusal : {"bg/quxiao", "bg/close"}) {
            // One gap puts the second tap early in the closing and the other near its end.
            for (const double gap : {0.15, 0.45}) {
                SCOPED_TRACE(numbered("", window.width) + numbered("x", window.height) + " " + refusal);
                Stage stage({.size = window}, Game::Parent::New);
                const Node* prompt = promptOnThirdEntry(stage);
                ASSERT_TRUE(prompt);
                // The point is kept because the prompt may be gone when the second tap is made.
                const Vec2 button = middleOf(prompt->part(refusal));
                stage.tap(button);
                stage.wait(gap);
                stage.tap(button);
                // Long enough for a step of the map that did take the tap to lead to another
                // scene.
                stage.wait(10);
                EXPECT_EQ(screens().getCurrentScene(), SCENE_MAP) << gap;
                EXPECT_FALSE(findInScene<PingFenView>());
            }
        }
    }
}

}  // namespace
}  // namespace babbelwin
