#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

namespace babbelwin {
namespace {

TEST(Log, KeepsAServersTextToOneShortHarmlessLine) {
    const CapturedLog log;
    logLine("a\r\nb\x1B[2J\u009B© 宝宝");
    logLine(std::string(999, 'x') + "宝宝");
    EXPECT_THAT(log.lines(), testing::ElementsAre("a  b [2J © 宝宝", std::string(999, 'x') + "..."));
}

TEST(Log, PrintsAllButDebugLines) {
    testing::internal::CaptureStderr();
    logLine("detail", LogLevel::Debug);
    logLine("full", LogLevel::Error, "store");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "store: error: full\n");
}

}  // namespace
}  // namespace babbelwin
