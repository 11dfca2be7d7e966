#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

TEST(WriteFileWhole, ThatKeepsWhatIsThereLeavesATakenNameAsItWas) {
    const TemporaryFolder folder;
    const auto taken = folder.write("photo-1.png", "another game's photo");
    std::filesystem::create_symlink("/nowhere", folder.path() / "photo-2.png");
    for (const char* name : {"photo-1.png", "photo-2.png"}) {
        EXPECT_EQ(writeFileWhole(folder.path() / name, "mine", Existing::Keep).failure,
                  std::errc::file_exists);
    }
    EXPECT_EQ(folder.read("photo-1.png"), "another game's photo");
    EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "photo-2.png"), "/nowhere");

    EXPECT_TRUE(writeFileWhole(folder.path() / "photo-3.png", "mine", Existing::Keep));
    EXPECT_EQ(folder.read("photo-3.png"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "a draft was left";
}

}  // namespace
}  // namespace babbelwin
