#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <thread>

#include "engine/platform/random.h"
#include "support/bench.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreFile : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "data/store.json";
    CapturedLog log;
};

TEST_F(StoreFile, HoldsExactValuesAfterTheStepThatSetThem) {
    Bench bench({.store = std::make_shared<Store>(file)});
    store().setBool("agreed", true);
    store().setInt("a \"key\"", std::numeric_limits<int>::min());
    store().setFloat("x", 123.456F);
    store().setFloat("whole", 3);
    store().setFloat("x", std::numeric_limits<float>::quiet_NaN());
    bench.step();

    const Store next(file);
    EXPECT_TRUE(next.getBool("agreed"));
    EXPECT_EQ(next.getInt("a \"key\""), std::numeric_limits<int>::min());
    EXPECT_EQ(next.getFloat("x"), 123.456F);
    EXPECT_EQ(next.getFloat("whole"), 3);
    EXPECT_EQ(next.getInt("agreed", 7), 7);
    EXPECT_EQ(next.getInt("missing", 7), 7);

    std::filesystem::remove(file);
    store().setBool("agreed", true);
    bench.step();
    EXPECT_FALSE(exists(file)) << "saved without a change";
}

TEST_F(StoreFile, IsSetAsideWhenDamaged) {
    const std::vector<std::string> damages = {"", R"({"a": true, "b)", R"({"a": true, "b": []})",
                                              R"({"a": true, "b": 1e300})", std::string(1000000, '[')};
    for (const std::string& damage : damages) {
        const CapturedLog report;
        folder.write("data/store.json", damage);
        EXPECT_FALSE(Store(file).getBool("a"));
        EXPECT_FALSE(exists(file));
        EXPECT_EQ(folder.read("data/store.json.damaged"), damage);
        EXPECT_THAT(report.lines(), ElementsAre(HasSubstr(file.string())));
    }
}

TEST_F(StoreFile, ThatCannotBeWrittenIsLoggedOnceAndTriedAgainAtTheEnd) {
    const auto obstacle = folder.write("data", "a file in the folder's place stops even root");
    {
        Store blocked(file);
        for (const int level : {1, 2}) {
            blocked.setInt("level", level);
            blocked.flush();
        }
        EXPECT_EQ(blocked.getInt("level"), 2);
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot save")));
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(Store(file).getInt("level"), 2);
}

constexpr int kKeys = 300;

void saveRound(Store& saved, int round) {
    for (int key = 0; key < kKeys; ++key) saved.setInt("key" + std::to_string(key), round);
    saved.flush();
}

// Returns once the new process has saved for the first time.
pid_t startSavingForEver(const std::filesystem::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);  // in case the test dies first
        Store saved(file);
        saveRound(saved, 1);
        raise(SIGSTOP);
        for (int round = 2;; ++round) saveRound(saved, round);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, WUNTRACED) < 0 || !WIFSTOPPED(status)) throw Error("no writer");
    kill(child, SIGCONT);
    return child;
}

TEST_F(StoreFile, IsWholeWheneverItsWritersAreKilled) {
    Random random(1);
    for (int attempt = 0; attempt < 50; ++attempt) {
        for (const pid_t writer : {startSavingForEver(file), startSavingForEver(file)}) {
            std::this_thread::sleep_for(std::chrono::microseconds(random.below(5000)));
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        const Store survivor(file);
        const int round = survivor.getInt("key0");
        ASSERT_GT(round, 0);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(survivor.getInt("key" + std::to_string(key)), round);
        ASSERT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    }
}

}  // namespace
}  // namespace babbelwin
