/*
 * Checks how replies are read and made fit to show: the app list, the policy's HTML, names cut to
 * a number of bytes, and HTML reduced to lines. The functions are called directly, with no game or
 * server. Malformed input must give defaults or an empty result, not an exception.
 */
#include "host/replies.h"

#include <gtest/gtest.h>

#include "engine/platform/utf8.h"
#include "host/privacy/policy_manager.h"

namespace babbelwin {
namespace {

TEST(Replies, ReadEachMemberOfAnAppAndDefaultWhatIsMissingOrMistyped) {
    const auto apps = readAppList(R"({"code": 0, "data": {"apps": [
        {"app_id": 7, "app_name": "A", "app_name": "B", "app_link": "x?id=a=b", "app_image": "i",
         "ac_image1": "1", "ac_image2": "2", "is_recommend": -3},
        {"app_id": "7", "app_name": 5, "app_link": "plain", "is_recommend": true},
        [1, 2]]}})");
    // The entry that is an array still counts, as an app with nothing but defaults.
    ASSERT_EQ(apps.size(), 3U);
    EXPECT_EQ(apps[0].app_id, 7);
    // Of two members with the same name the first one holds: "A", not "B".
    EXPECT_EQ(apps[0].app_name + apps[0].app_image + apps[0].ac_image1 + apps[0].ac_image2, "Ai12");
    EXPECT_EQ(apps[0].package(), "a=b");
    // Any number but zero recommends, even -3, while the `true` of the second app is no number and
    // leaves the default.
    EXPECT_TRUE(apps[0].is_recommend);
    EXPECT_EQ(apps[1].app_id, 0);
    EXPECT_EQ(apps[1].app_name, "");
    EXPECT_EQ(apps[1].package(), "plain");
    EXPECT_FALSE(apps[1].is_recommend);
    EXPECT_EQ(apps[2].app_link, "");
}

TEST(Replies, OfAnyOtherShapeHoldNothing) {
    // A parser that recursed for each bracket would run out of stack, whether the brackets are
    // closed or not.
    const std::string deep(1'000'000, '[');
    // The reply that is cut short has a whole app list before the break, yet nothing of it may be
    // used.
    for (const std::string& body : std::vector<std::string>{
             "", "<html>", "[]", "7", R"({"data": []})", R"({"data": {"apps": {}, "p_content": 1}})",
             R"({"data": {"apps": [{}], "p_content": "cut short")", deep,
             deep + std::string(deep.size(), ']')}) {
        SCOPED_TRACE(body.substr(0, 60));
        EXPECT_TRUE(readAppList(body).empty());
        EXPECT_FALSE(readPolicy(body));
    }
}

TEST(Replies, NamesAreCutAtAWholeCharacter) {
    EXPECT_EQ(cutAtCharacter("123456789012345678", 18), "123456789012345678");
    EXPECT_EQ(cutAtCharacter("1234567890123456789", 18), "123456789012345678");
    // Each of these characters takes 3 bytes, so six fill the 18 exactly. With the "A" in front
    // five make 16, and a sixth would make 19.
    EXPECT_EQ(cutAtCharacter("熊猫宝宝的快乐", 18), "熊猫宝宝的快");
    EXPECT_EQ(cutAtCharacter("A熊猫宝宝的快乐", 18), "A熊猫宝宝的");
    // The emoji takes 4 bytes: 15 + 4 is 19, so it is left out whole.
    EXPECT_EQ(cutAtCharacter("123456789012345😀", 18), "123456789012345");
    // These bytes can only continue a character, so there is no place to cut but the start.
    EXPECT_EQ(cutAtCharacter(std::string(30, '\x80'), 18), "");
}

TEST(Replies, HtmlIsReducedToLines) {
    // A closing p or a br ends a line, other tags vanish, and an entity of whatever name becomes
    // one space. Newlines at the end shrink to one. A "<" or "&" that opens no tag or entity stays
    // as it is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain", "plain\n"},
        {"<p>one <b>two</b> three</p>", "one two three\n"},
        {"a</p></p>b<br/>c<br/></p>", "a\n\nb\nc\n"},
        {"a &nbsp; b&amp;c", "a   b c\n"},
        {"1 > 0 <i>still</i> here", "1 > 0 still here\n"},
        {"first; Tom &amp; Ann", "first; Tom   Ann\n"},
        {"a < b & c", "a < b & c\n"},
        {"a <<br/>b > c", "a <\nb > c\n"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(YinSiZhengCeManager::decodeNeiRong(html), text) << html;
}

// Anything quadratic would take hours.
TEST(Replies, HtmlIsReducedInLinearTime) {
    std::string html;
    for (int i = 0; i < 500'000; ++i) html += "><>;&;";
    // Each round keeps ">" and ";" and turns "&;" into a space, which is 3 bytes: 500,000 times 3,
    // and the last newline.
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRong(html).size(), 1'500'001U);
}

}  // namespace
}  // namespace babbelwin
