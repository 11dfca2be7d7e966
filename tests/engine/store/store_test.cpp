/*
 * Puts the store through real files, links, mounts and killed processes in a temporary folder. A
 * Store reads its file when it is constructed, takes changes in memory, and writes them at the end
 * of an engine step, on flush() or when it is destroyed; the tests then open a second Store on the
 * same path to see what was kept. Many blocks exist to make a Store save and give up its folder
 * before the checks that follow. Trouble is reported through the log, so the exact number of lines
 * matters as much as their words.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "engine/platform/random.h"
#include "support/bench.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreFile : public testing::Test {
protected:
    TemporaryFolder folder;
    // Built from the folder's path, so the folder has to be declared first. The data folder does
    // not exist yet, and one test points this at other folders.
    std::filesystem::path file = folder.path() / "data/store.json";
    CapturedLog log;
};

TEST_F(StoreFile, HoldsExactValuesAfterTheStepThatSetThem) {
    Bench bench({.store = std::make_shared<Store>(file)});
    store().setBool("agreed", true);
    store().setInt("a \"key\"", std::numeric_limits<int>::min());
    store().setFloat("x", 123.456F);
    store().setFloat("whole", 3);
    // A value that is no number is not taken, so "x" keeps the 123.456 set before.
    store().setFloat("x", std::numeric_limits<float>::quiet_NaN());
    bench.step();

    // Opened while the bench's store is still in use: reading is not held up by the game that
    // saves here.
    const Store next(file);
    EXPECT_TRUE(next.getBool("agreed"));
    EXPECT_EQ(next.getInt("a \"key\""), std::numeric_limits<int>::min());
    EXPECT_EQ(next.getFloat("x"), 123.456F);
    EXPECT_EQ(next.getFloat("whole"), 3);
    // A value of another kind counts as missing and gives the fallback, as an absent key does.
    EXPECT_EQ(next.getInt("agreed", 7), 7);
    EXPECT_EQ(next.getInt("missing", 7), 7);

    // With the file gone, any save would bring it back. Setting the value that is already there is
    // no change, so the step must write nothing.
    std::filesystem::remove(file);
    store().setBool("agreed", true);
    bench.step();
    EXPECT_FALSE(exists(file)) << "saved without a change";
}

TEST_F(StoreFile, IsSetAsideWhenDamagedAndEachDamageIsKept) {
    // All but the empty and the cut one are whole JSON values without an object at the top, or
    // nesting so deep that a parser which calls itself could run out of stack. The last has
    // 1000000 bytes, below the size limit, so it is refused for its content.
    const std::vector<std::string> damages = {
        "",      R"({"a": true, "b)",      R"([{"a": true}])", "true", "null", R"("{\"a\": true}")",
        "1e400", std::string(1000000, '[')};
    for (std::size_t at = 0; at < damages.size(); ++at) {
        const CapturedLog report;
        folder.write("data/store.json", damages[at]);
        EXPECT_FALSE(Store(file).getBool("a"));
        EXPECT_FALSE(exists(file));
        // The first is set aside as .damaged, the second as .damaged-2 and the eighth as
        // .damaged-8, so an earlier one is not replaced.
        const std::string aside = "data/store.json.damaged" + (at > 0 ? "-" + std::to_string(at + 1) : "");
        EXPECT_THAT(report.lines(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(aside))));
    }
    for (std::size_t at = 0; at < damages.size(); ++at) {
        EXPECT_EQ(folder.read("data/store.json.damaged" + (at > 0 ? "-" + std::to_string(at + 1) : "")),
                  damages[at]);
    }
}

// Such as a value that another program wrote by hand.
TEST_F(StoreFile, ReadsAValueOfAnotherKindAsMissingAndKeepsTheOthers) {
    // Some are sound JSON that an int cannot hold: 3000000000 is above 2147483647, 3.5e38 is above
    // the largest float and 1e400 above the largest double. NaN and -Infinity are not JSON at all,
    // yet must not cost the player the other values.
    const std::vector<std::string> others = {
        R"("5")", "null", "[5]", R"({"map": 5})", "true", "3.5e38", "1e400", "-1e400", std::string(400, '9'),
        "NaN", "-Infinity", "3000000000", "5.5",
        // strings with half of a character, as a tool that cuts an emoji in the middle leaves them
        R"("\ud83d")", R"("a\ud83d\u0041")", R"("\ud83d\ud83d\ude00")", R"("\udc00")", R"(["\ud83d"])",
        R"({"\ud83d": 5})"};
    for (const std::string& other : others) {
        const CapturedLog report;
        // The bad value stands in the middle, so values before and after it must survive. The last
        // key contains the text "1e400" with its quotes, so numbers must not be mended inside
        // strings.
        folder.write("data/store.json", R"({"yinsi_agree": true, "map_role_x": -498.5, "map": )" + other +
                                            R"(, "map2_open": true, "\"1e400\"": 2})");
        const Store store(file);
        EXPECT_EQ(store.getInt("map", 7), 7) << other;
        EXPECT_TRUE(store.getBool("yinsi_agree")) << other;
        EXPECT_TRUE(store.getBool("map2_open")) << other;
        EXPECT_EQ(store.getFloat("map_role_x"), -498.5F) << other;
        EXPECT_EQ(store.getInt(R"("1e400")"), 2) << other;
        EXPECT_THAT(report.lines(), testing::IsEmpty()) << other;
        EXPECT_TRUE(exists(file)) << other;
    }
}

bool isUtf8Json(const std::string& bytes) {
    rapidjson::Document document;
    // Without this flag RapidJSON copies the bytes of strings unchecked, and broken UTF-8 would
    // pass.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(bytes.data(), bytes.size());
    return !document.HasParseError();
}

// A key with half a character is a name that the game never asks for, and the store is read and saved whole,
// as UTF-8.
TEST_F(StoreFile, ReadsAKeyWithHalfACharacterAndSavesWhatItReadAgain) {
    folder.write("data/store.json",
                 R"({"yinsi_agree": true, "\ud83d": 1, "\\ud83d": 2, "\ud83d\ude00": 3,)"
                 R"( "\udc00\ud83d": 4, "map": 5, "\udc00": 6, "a\ude00\ud83d\ude00": 7})");
    // The first round reads this text and saves as its store is destroyed; the second reads what
    // the first one wrote, and must find the same.
    for (const int save : {0, 1}) {
        Store store(file);
        EXPECT_TRUE(store.getBool("yinsi_agree")) << save;
        EXPECT_EQ(store.getInt("map"), 5) << save;
        EXPECT_EQ(store.getInt(R"(\ud83d)"), 2) << save;
        EXPECT_EQ(store.getInt("\U0001F600"), 3) << save;
        // The lone half becomes U+FFFD, while the pair after it is still joined.
        EXPECT_EQ(store.getInt("a\uFFFD\U0001F600"), 7) << save;
        store.setInt("saved", 1);
    }
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_TRUE(isUtf8Json(folder.read("data/store.json"))) << folder.read("data/store.json");
}

std::string storeOf(int members, const std::string& value) {
    std::string json = R"({"yinsi_agree":true)";
    for (int member = 0; member < members; ++member) json += ",\"k" + std::to_string(member) + "\":" + value;
    return json + "}";
}

// What is read can be read again once it is saved, and what would be too large is not saved.
TEST_F(StoreFile, SavesOnlyWhatItWouldReadAgain) {
    // There is little room to spare: written as 0.0, each zero would take two bytes more, 166000
    // in all, and the store would go past 1048576.
    const std::string nearlyLargest =
        storeOf(83000, "0");                             // 960 KB, where every value can be written as short
    // Two more characters for each value would already add 140000 bytes and pass the limit.
    const std::string growing = storeOf(70000, "1e-7");  // 980 KB, whose floats take more digits
    for (const std::string& stored : {nearlyLargest, growing}) {
        ASSERT_LT(stored.size(), std::size_t{1} << 20);
        folder.write("data/store.json", stored);
        const CapturedLog report;
        {
            Store store(file);
            // A change is needed for the store to save at all; the end of the block then does it.
            store.setInt("map", 2);
        }
        const Store next(file);
        EXPECT_TRUE(next.getBool("yinsi_agree"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
        if (stored == nearlyLargest) {
            EXPECT_THAT(report.lines(), testing::IsEmpty());
            EXPECT_EQ(next.getInt("map"), 2);
            EXPECT_EQ(next.getInt("k82999", 7), 0);
        } else {
            EXPECT_THAT(report.lines(), ElementsAre(HasSubstr("cannot save " + file.string() +
                                                              ": it would hold more than 1048576 bytes")));
            // A refused save leaves the old file whole, without the new "map".
            EXPECT_EQ(folder.read("data/store.json"), stored);
        }
    }
}

TEST_F(StoreFile, ThatCannotBeSetAsideIsNotSavedOver) {
    // These are .damaged and then .damaged-2 to .damaged-100.
    constexpr int kNamesTaken = 100;  // every name that it could be set aside under
    folder.write("data/store.json.damaged", "");
    for (int number = 2; number <= kNamesTaken; ++number)
        folder.write("data/store.json.damaged-" + std::to_string(number), "");
    const std::string progress = R"({"map": 5, "collection3_open": true, "b)";
    folder.write("data/store.json", progress);
    {
        Store store(file);
        store.setInt("map", 1);
        // The flush and the destruction just after it are two chances to write over the damaged
        // file, and neither may, since it is the one copy of the progress.
        store.flush();
    }
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(file.string() + " is damaged and cannot be set aside")));
    EXPECT_EQ(folder.read("data/store.json"), progress);
}

// Each would keep the game waiting or fill its memory if it were read whole.
TEST_F(StoreFile, ThatIsNoOrdinaryFileOrTooLargeIsSetAsideUnread) {
    // 2 MiB of one string in otherwise sound JSON, twice what a store may hold, so its size is the
    // reason to refuse it.
    const std::string tooLarge = R"({"a": true, "b": ")" + std::string(std::size_t{2} << 20, 'b') + "\"}";
    using std::filesystem::path;
    // /dev/zero never ends, /dev/null looks like an empty file, and opening a pipe to read waits
    // for a writer that does not come. A test that hangs here points to a file opened or read
    // before its type was known.
    const std::vector<std::pair<std::string, std::function<void(const path&)>>> cases = {
        {"is not an ordinary file", [](const path& place) { create_symlink("/dev/zero", place); }},
        {"is not an ordinary file", [](const path& place) { create_symlink("/dev/null", place); }},
        {"is not an ordinary file", [](const path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
        {"is not an ordinary file", [](const path& place) { create_directory(place); }},
        {"holds more than", [&](const path& place) { std::ofstream(place) << tooLarge; }},
    };
    for (const auto& [trouble, make] : cases) {
        const TemporaryFolder other;
        file = other.path() / "store.json";
        make(file);
        const CapturedLog report;
        Store store(file);
        EXPECT_THAT(report.lines(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(trouble))));
        EXPECT_FALSE(store.getBool("a"));
        // symlink_status looks at the entry itself, so it is the link that must have been moved
        // and not what it leads to.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged")));
        store.setBool("a", true);
        store.flush();
        // The new store must be a file of its own in the old place, not something written through
        // a link to a device.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    }
}

TEST_F(StoreFile, ThatCannotBeWrittenIsLoggedOnceAndTriedAgainAtTheEnd) {
    const auto obstacle = folder.write("data", "a file in the folder's place stops even root");
    {
        Store blocked(file);
        for (const int level : {1, 2}) {
            // A new value each time, so both flushes have something to save and both fail; the log
            // still gets one line.
            blocked.setInt("level", level);
            blocked.flush();
        }
        EXPECT_EQ(blocked.getInt("level"), 2);
        EXPECT_THAT(log.lines(),
                    ElementsAre(AllOf(HasSubstr("cannot save"), HasSubstr(std::strerror(ENOTDIR)))));
        // Must happen before the block ends, because the save on destruction is the try that has
        // to succeed.
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(Store(file).getInt("level"), 2);
}

void saveMap(Store& store, int map) {
    // Callers pass a number other than the last one, since setting the same value again leaves
    // nothing to save.
    store.setInt("map", map);
    store.flush();
}

// On a first run, the folder is made at the first save.
TEST_F(StoreFile, ThatHasNoFolderNorCanMakeOneSaysWhy) {
    const auto stopped = folder.path() / "stopped";
    std::filesystem::create_directory(stopped);
    // Mounting takes privileges that an ordinary user lacks, while root is not stopped by the mode
    // bits set below. So each way covers the user for whom the other fails, and the test is
    // skipped if neither works.
    const bool readOnly = mount("none", stopped.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
    if (!readOnly) chmod(stopped.c_str(), S_IRUSR | S_IXUSR);
    if (!readOnly && geteuid() == 0)
        GTEST_SKIP() << "cannot mount a file system, and root may write anywhere";
    {
        Store store(stopped / ".local/share/babbelwin/store.json");
        saveMap(store, 2);
    }
    // Done after the store is gone, whose last try must still meet the read-only folder, and
    // before the temporary folder is removed.
    if (readOnly) umount(stopped.c_str());
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(std::strerror(readOnly ? EROFS : EACCES))));
}

// As a folder on a stick that is not plugged in, which takes the next save once it is.
TEST_F(StoreFile, InAFolderLinkedToNowhereSaysWhereItLeads) {
    const auto& at = folder.path();
    struct Case {
        std::filesystem::path file;
        std::vector<std::pair<std::string, std::string>> links;  // each name and where it leads
        std::filesystem::path missing;                           // where the first link ends; none in a loop
    };
    // In turn: a link to a full path, a relative one, one higher up in the path, a chain of two
    // and a loop. For the chain the message names the first link, data, and the far end,
    // stick/data, but not the hop between them.
    const std::vector<Case> cases = {
        {at / "data/store.json", {{"data", (at / "stick/data").string()}}, at / "stick/data"},
        {at / "data/store.json", {{"data", "stick"}}, at / "stick"},
        {at / "media/stick/data/store.json", {{"media", (at / "unplugged").string()}}, at / "unplugged"},
        {at / "data/store.json", {{"data", "hop"}, {"hop", "stick/data"}}, at / "stick/data"},
        {at / "data/store.json", {{"data", "loop"}, {"loop", "data"}}, {}},
    };
    for (const auto& [store, links, missing] : cases) {
        // The cases share one folder, so the links and folders of the last one have to go;
        // remove_all takes a link away without touching its target.
        for (const char* left : {"data", "hop", "loop", "media", "stick", "unplugged"})
            std::filesystem::remove_all(at / left);
        for (const auto& [name, target] : links) std::filesystem::create_symlink(target, at / name);
        // A loop is known at the first reading already.
        const std::string reason = missing.empty() ? std::strerror(ELOOP)
                                                   : "cannot save " + store.string() + ": " +
                                                         (at / links.front().first).string() + " leads to " +
                                                         missing.string() + ", which is missing";
        const CapturedLog report;
        {
            Store unplugged(store);
            saveMap(unplugged, 2);
            EXPECT_THAT(report.lines(), ElementsAre(AllOf(HasSubstr(store.string()), HasSubstr(reason))));
            // No folder can be made to mend a loop, so the second half is for the other cases.
            if (missing.empty()) continue;
            std::filesystem::create_directories(missing);
            // The same Store must look the path up again and save; one that remembered the first
            // failure would lose the 3.
            saveMap(unplugged, 3);
        }
        EXPECT_EQ(Store(store).getInt("map"), 3) << store;
    }
}

// Game A walks the map while game B, started at the same moment, still asks for consent.
TEST_F(StoreFile, OfTwoGamesOnOneFolderOnlyTheFirstToSaveKeepsIt) {
    {
        Store a(file);
        Store b(file);
        a.setInt("map", 2);
        // The first save, not the construction, is what claims the folder: b is already open by
        // now.
        a.flush();
        b.setBool("yinsi_agree", true);
        b.flush();
        // Left to b's destruction, which is also refused and adds no second line to the log.
        b.setInt("map", 4);
        a.setFloat("map_role_x", 498);
        // The game that keeps the folder can go on saving after another was turned away.
        a.flush();
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("another game keeps " + file.string())));
    }
    const Store after(file);
    EXPECT_EQ(after.getInt("map"), 2);
    EXPECT_EQ(after.getFloat("map_role_x"), 498);
    EXPECT_FALSE(after.getBool("yinsi_agree"));
}

// Game A keeps the folder when it is moved away or removed, and game B starts on the same path. Whichever of
// the two saves first in the folder that is there now keeps it.
TEST_F(StoreFile, OfTwoGamesOnAFolderPutInThePlaceOfAClaimedOneOnlyOneKeepsIt) {
    // After either of these the path is free again, though a still holds its claim on the old
    // folder. A claim tied to the path, or not renewed for the new folder, would let both games
    // save or neither.
    const std::vector<std::function<void(const std::filesystem::path&)>> takeAways = {
        [](const auto& data) { std::filesystem::remove_all(data); },
        [&](const auto& data) { std::filesystem::rename(data, folder.path() / "moved"); },
    };
    for (const auto& takeAway : takeAways) {
        for (const bool aSavesFirst : {true, false}) {
            for (const char* left : {"data", "moved"}) std::filesystem::remove_all(folder.path() / left);
            const CapturedLog report;
            {
                Store a(file);
                a.setInt("map", 2);
                a.flush();
                takeAway(file.parent_path());
                // If a saves first, it makes the folder anew and keeps it: b is refused and the
                // file ends with a's 4. Otherwise b claims the new folder, and a's 4 is refused,
                // which leaves "map" at its fallback of 0.
                if (aSavesFirst) saveMap(a, 3);
                Store b(file);
                b.setBool("yinsi_agree", true);
                b.flush();
                saveMap(a, 4);
                b.setFloat("map_role_x", 1);
                b.flush();
            }
            const Store after(file);
            EXPECT_EQ(after.getInt("map"), aSavesFirst ? 4 : 0) << aSavesFirst;
            EXPECT_EQ(after.getBool("yinsi_agree"), !aSavesFirst) << aSavesFirst;
            // One line either way, for the loser alone, although it tries to save more than once.
            EXPECT_THAT(report.lines(), ElementsAre(HasSubstr("another game keeps " + file.string())));
        }
    }
}

// Only a game that read or saved the file knows that it has changed since, and only then is another game to
// blame.
TEST_F(StoreFile, AGameDoesNotSaveOverAFileItHasNotRead) {
    const std::string savedByAnother = file.string() + " was saved by another game since this one last read";
    const std::string appeared = file.string() + " has appeared where there was none when this game started";
    for (const bool wasThere : {true, false}) {
        std::filesystem::remove_all(file.parent_path());
        if (wasThere) folder.write("data/store.json", R"({"map": 1})");
        const CapturedLog report;
        {
            // Constructed before the other store saves, so what it knows of the file is out of
            // date when its own turn comes.
            Store late(file);
            {
                // Destroyed at the end of this block, which saves and gives the folder up. So late
                // is stopped by the changed file and not by a claim that is still held.
                Store early(file);
                early.setInt("map", 2);
            }
            late.setBool("yinsi_agree", true);
            late.flush();
            EXPECT_THAT(report.lines(), ElementsAre(HasSubstr(wasThere ? savedByAnother : appeared)));
        }
        EXPECT_EQ(Store(file).getInt("map"), 2);
        // A refusal does not outlast the game it concerned: a store that has read the present file
        // may save again.
        Store next(file);
        next.setInt("map", 3);
        next.flush();
        EXPECT_EQ(Store(file).getInt("map"), 3);
    }
}

// The stick holds the store of an earlier day's play, which this game never read.
TEST_F(StoreFile, OnAStickPluggedInWhileTheGameRunsIsKept) {
    const auto stick = folder.path() / "stick/babbelwin";
    // The data folder is itself the link, and its target does not exist yet.
    std::filesystem::create_symlink(stick, file.parent_path());
    {
        Store unplugged(file);
        // This save fails for want of the folder, so no claim and no file come of it.
        saveMap(unplugged, 5);
        folder.write("stick/babbelwin/store.json", R"({"map": 3})");
        // Now the folder is there, but so is a file this game never saw; saving the 4 would wipe
        // out its 3.
        saveMap(unplugged, 4);
    }
    EXPECT_THAT(
        log.lines(),
        ElementsAre(HasSubstr("which is missing"),
                    AllOf(HasSubstr(file.string() + " has appeared where there was none when this game "
                                                    "started, so this one does not save its progress"),
                          testing::Not(HasSubstr("another game")))));
    EXPECT_EQ(folder.read("stick/babbelwin/store.json"), R"({"map": 3})");
}

// The stick that held the store when the game read it is swapped for another, whose store this game never
// read.
TEST_F(StoreFile, OnAnotherStickPutInThePlaceOfTheOneItReadIsKept) {
    folder.write("stick1/store.json", R"({"map": 2})");
    folder.write("stick2/store.json", R"({"map": 3})");
    std::filesystem::create_symlink(folder.path() / "stick1", file.parent_path());
    {
        Store game(file);
        EXPECT_EQ(game.getInt("map"), 2);
        // Removes the link alone; stick1 and its store stay as they were.
        std::filesystem::remove(file.parent_path());
        std::filesystem::create_symlink(folder.path() / "stick2", file.parent_path());
        // The path is the same and a store is there as before, so the game has to notice that the
        // folder behind the path is another one. Both files are compared below, as neither may
        // take the 4.
        saveMap(game, 4);
    }
    EXPECT_THAT(log.lines(), ElementsAre(AllOf(HasSubstr(file.string() + " is in a folder that has taken the "
                                                                         "place of the one this game read"),
                                               testing::Not(HasSubstr("another game")))));
    EXPECT_EQ(folder.read("stick1/store.json"), R"({"map": 2})");
    EXPECT_EQ(folder.read("stick2/store.json"), R"({"map": 3})");
}

// A link or a file in the way of the one that is written beside the store.
TEST_F(StoreFile, WritesNothingOutsideItsFolder) {
    const auto elsewhere = folder.write("elsewhere/dear", "dear to someone");
    // Creates the data folder, which the link on the next line needs.
    folder.write("data/placeholder", "");
    // A draft written under this plain name would follow the link and overwrite the file
    // elsewhere.
    std::filesystem::create_symlink(elsewhere, file.string() + ".new");
    {
        Store store(file);
        store.setBool("agreed", true);
        store.flush();
    }
    EXPECT_EQ(folder.read("elsewhere/dear"), "dear to someone");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(Store(file).getBool("agreed"));
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".new"));
    // The placeholder, the store and the link that was in the way make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 3)
        << "a file was left beside the store";
}

constexpr int kKeys = 300;

// Every key gets the number of the round, so a file that mixes two saves shows up as keys that
// differ. The rounds must differ too, or there would be nothing to save.
void saveRound(Store& saved, int round) {
    for (int key = 0; key < kKeys; ++key) saved.setInt("key" + std::to_string(key), round);
    saved.flush();
}

// Returns once the new process has saved for the first time.
pid_t startSavingForEver(const std::filesystem::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        // SIGALRM ends the child after 60 seconds, as nothing else would stop its endless loop if
        // the parent were gone.
        alarm(60);  // in case the test dies first
        Store saved(file);
        saveRound(saved, 1);
        // Stopping itself is the signal to the parent that the first round is over; it goes on
        // when the parent sends SIGCONT.
        raise(SIGSTOP);
        for (int round = 2;; ++round) saveRound(saved, round);
    }
    int status = 0;
    // WUNTRACED makes waitpid return for a child that has stopped, not just for one that ended. A
    // child that ended early is no writer, so that is an error.
    if (child < 0 || waitpid(child, &status, WUNTRACED) < 0 || !WIFSTOPPED(status)) throw Error("no writer");
    kill(child, SIGCONT);
    return child;
}

TEST_F(StoreFile, IsWholeWheneverItsWritersAreKilled) {
    // A fixed seed gives the same series of pauses in each run, though where they fall in a save
    // still varies.
    Random random(1);
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Both are started before the loop body runs, so two writers are at work on one store when
        // the first is killed.
        for (const pid_t writer : {startSavingForEver(file), startSavingForEver(file)}) {
            std::this_thread::sleep_for(std::chrono::microseconds(random.below(5000)));
            // SIGKILL cannot be caught, so no destructor or handler gets to finish the save or
            // tidy up.
            kill(writer, SIGKILL);
            // Collects the dead process, so that its number no longer counts as running when a
            // later save looks for abandoned drafts.
            waitpid(writer, nullptr, 0);
        }
        const Store survivor(file);
        const int round = survivor.getInt("key0");
        // A missing key would read as 0, and the rounds start at 1, so this proves that a save was
        // found.
        ASSERT_GT(round, 0);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(survivor.getInt("key" + std::to_string(key)), round);
        ASSERT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    }
    Store next(file);
    // Round 0 differs from what any writer saved, so it is a real change, and this save must clear
    // the drafts of the killed writers. The store is then the one entry left.
    saveRound(next, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "a killed writer's file was left beside the store";
}

}  // namespace
}  // namespace babbelwin
