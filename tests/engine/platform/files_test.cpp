/*
 * Tries writeFileWhole on real files in a temporary folder: what it does with a name that is
 * taken, when it lists the folder, and which abandoned drafts it clears away. The tests judge by
 * the folder's entries and by the listings counted, so the form of a draft's name, such as
 * store.json.new-123-0 with a process number and a count, is part of what they pin down.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/folder_listings.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

TEST(WriteFileWhole, ThatKeepsWhatIsThereLeavesATakenNameAsItWas) {
    const TemporaryFolder folder;
    const auto taken = folder.write("photo-1.png", "another game's photo");
    // The link leads nowhere, so a check that follows links would call this name free, though the
    // link itself takes it.
    std::filesystem::create_symlink("/nowhere", folder.path() / "photo-2.png");
    for (const char* name : {"photo-1.png", "photo-2.png"}) {
        EXPECT_EQ(writeFileWhole(folder.path() / name, "mine", Existing::Keep).failure,
                  std::errc::file_exists);
    }
    EXPECT_EQ(folder.read("photo-1.png"), "another game's photo");
    EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "photo-2.png"), "/nowhere");

    EXPECT_TRUE(writeFileWhole(folder.path() / "photo-3.png", "mine", Existing::Keep));
    EXPECT_EQ(folder.read("photo-3.png"), "mine");
    // Links count as entries too: photo-1, photo-2 and photo-3 make three, and a fourth would be a
    // leftover.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "a draft was left";
}

// A folder of photos may be large, and a write must not take long.
TEST(WriteFileWhole, ListsAFolderOnlyAtTheFirstWriteOfFilesOfAKind) {
    const TemporaryFolder folder;
    folder.write("notes.txt", "");
    FolderListings listings(folder.path());
    for (const char* name : {"store.json", "photo-1.png"}) {
        EXPECT_TRUE(writeFileWhole(folder.path() / name, "{}"));
        EXPECT_TRUE(listings.anySince()) << name;
    }
    // photo-2 and photo-3 are of the kind that photo-1 began, so another number in the name does
    // not call for another listing.
    for (const char* name : {"store.json", "photo-2.png", "photo-3.png", "store.json"}) {
        EXPECT_TRUE(writeFileWhole(folder.path() / name, "{}"));
        EXPECT_FALSE(listings.anySince()) << name;
    }
}

pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child stays as a zombie whose number is still taken, and
    // its drafts could pass for those of a running process.
    waitpid(child, nullptr, 0);
    return child;
}

// As a game killed in the middle of a save leaves them, beside the store and beside the photos.
TEST(WriteFileWhole, RemovesTheFilesBesideThatAProcessWhichHasEndedLeft) {
    const TemporaryFolder folder;
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(getpid());
    const std::vector<std::string> endedStores = {"store.json.new-" + ended + "-0",
                                                  "store.json.new-" + ended + "-15"};
    const std::vector<std::string> endedPhotos = {"photo-1.png.new-" + ended + "-0",
                                                  "photo-2.png.new-" + ended + "-3"};
    // Each misses being removable in one respect: its process still runs, it belongs to a file of
    // another kind, or its ending is not exactly a process number and a count.
    const std::vector<std::string> others = {"store.json.new-1-0",  // of a process that runs
                                             "photo-1.png.new-" + running + "-4",
                                             "notes.txt.new-" + ended + "-0",
                                             "store.json.new-" + ended,
                                             "store.json.new-" + ended + "-0-1",
                                             "store.json.new--" + ended + "-0",
                                             "store.json.new-" + ended + "-0.png"};
    for (const auto& name : {endedStores, endedPhotos, others}) {
        for (const std::string& file : name) folder.write(file, "cut short");
    }
    // Checked apart from the lists above, because exists() follows links and would report this one
    // as gone while it is still there.
    const auto link = folder.path() / ("store.json.new-" + ended + "-1");
    std::filesystem::create_symlink("/nowhere", link);
    std::filesystem::create_directory(folder.path() / ("store.json.new-" + ended + "-2"));
    const auto left = [&](const std::vector<std::string>& names) {
        return std::ranges::count_if(names,
                                     [&](const std::string& name) { return exists(folder.path() / name); });
    };

    EXPECT_TRUE(writeFileWhole(folder.path() / "store.json", "{}"));
    EXPECT_EQ(left(endedStores), 0);
    EXPECT_EQ(left(endedPhotos), 2) << "a photo's are left to the next photo";
    EXPECT_TRUE(writeFileWhole(folder.path() / "photo-3.png", "png", Existing::Keep));
    EXPECT_EQ(left(endedPhotos), 0);
    EXPECT_EQ(left(others), others.size());
    EXPECT_TRUE(is_symlink(link));
    EXPECT_TRUE(is_directory(folder.path() / ("store.json.new-" + ended + "-2")));
}

}  // namespace
}  // namespace babbelwin
