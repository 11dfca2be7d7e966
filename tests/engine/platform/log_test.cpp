/*
 * Feeds awkward lines to logLine and compares them with what CapturedLog caught. Control
 * characters become spaces, and a line is held to 1000 bytes by cutting out of its middle, without
 * splitting a character.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/captured_log.h"

namespace babbelwin {
namespace {

TEST(Log, KeepsAServersTextToOneHarmlessLine) {
    const CapturedLog log;
    // Each control character becomes one space, even U+009B, which takes two bytes and shares the
    // first of them with the © that has to stay.
    logLine("a\r\nb\x1B[2J\u009B© 宝宝");
    // 994 + 2 * 3 bytes make exactly 1000, which is still left uncut.
    logLine(std::string(994, 'x') + "宝宝");
    EXPECT_THAT(log.lines(), testing::ElementsAre("a  b [2J © 宝宝", std::string(994, 'x') + "宝宝"));
}

std::string times(int count, const std::string& text) {
    std::string all;
    for (int time = 0; time < count; ++time) all += text;
    return all;
}

// The end of a line says what went wrong, and the end of a path which file it was.
TEST(Log, CutsALongLineInTheMiddleOfItsWords) {
    const std::string path = "/tmp" + times(4, "/" + std::string(274, 'd'));  // 1,104 bytes
    const CapturedLog log;
    logLine("cannot save " + path + "/data/store.json: " + path + "/data leads to " + path +
            "/stick/data, which is missing");
    logLine("x" + times(400, "宝") + "y is missing");  // each end of the cut falls inside a character
    logLine(times(500, "ab "));
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_THAT(lines[0], testing::AllOf(testing::StartsWith("cannot save /tmp/ddd"),
                                         testing::HasSubstr("ddd/data/store.json: /tmp/ddd"),
                                         testing::HasSubstr("ddd/data leads to /tmp/ddd"),
                                         testing::EndsWith("ddd/stick/data, which is missing")));
    EXPECT_EQ(lines[1], "x" + times(32, "宝") + "..." + times(32, "宝") + "y is missing");
    // No single word is long here, so the line itself is cut: 498 + 3 + 499 bytes make 1000.
    EXPECT_EQ(lines[2], times(166, "ab ") + "..." + times(166, " ab") + " ");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 1000U);
}

}  // namespace
}  // namespace babbelwin
