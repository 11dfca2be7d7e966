/*
 * Presses the buttons of the photo popup and checks the image file, the host calls and the popup's
 * effect on the scene. The path for a photo comes from the host's answer to getSDPictures, which
 * the fixture points into a temporary folder. A test opens the popup, presses its buttons and then
 * lets time pass, because the calls that hand over the photo come some steps after the press.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/layers/loading_view.h"
#include "screens/print_screen_view.h"
#include "screens/screen_fixture.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// The largest gap between two values at the same index: 10 against 250 gives 240. A shorter b
// throws through at(), while extra values in b go unseen, so the sizes should be compared first.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        largest = std::max(largest, std::abs(a.rgba[i] - b.rgba.at(i)));
    return largest;
}

class Photo : public ScreenFixture {
protected:
    // In the trophy room, where nothing moves but the hint on the first trophy.
    Photo() {
        // The options come before start(), which builds the game from them, and writeTo() comes
        // after it, since it needs the game's host.
        options.draws = true;
        options.store->setBool("trophy1_open", true);
        start(SCENE_TROPHY);
        writeTo("photo.png");
    }

    // Sets the path that the host will name from now on. No file is made here.
    void writeTo(const std::string& file) const {
        game->hostCalls().answer("getSDPictures", (folder.path() / file).string());
    }
    // Calls the save handler directly, so it works even where a touch would be swallowed. It has
    // to run before press(), which looks for its button in the popup.
    void open() {
        buttons().onSave();
        popup = findInScene<PrintScreenView>();
    }
    void press(std::string_view button) const { tap(popup->part(button)); }
    int calls(std::string_view method) const { return game->hostCalls().count(method); }
    bool exists(const std::string& file) const { return std::filesystem::exists(folder.path() / file); }

    TemporaryFolder folder;
    Weak<Node> popup;
};

TEST_F(Photo, TheFileIsTheScreenWithoutButtonsAndHints) {
    buttons().onNextVisible(true);
    game->wait(0.5);
    const Image whole = game->screenshot();
    open();
    EXPECT_FALSE(effects().isVisible());
    press("photo");
    press("close");
    EXPECT_TRUE(effects().isVisible());

    buttons().setVisible(false);
    effects().setVisible(false);
    const Image bare = game->screenshot();
    // An unreadable file becomes an empty image, which the size checks below stop before any
    // pixels are compared.
    const Image photo = Image::decode(folder.read("photo.png")).value_or(Image{});
    ASSERT_EQ(photo.width, 1024);
    ASSERT_EQ(photo.height, 768);
    EXPECT_LE(largestDifference(photo, bare), 1);
    // Shows that buttons and hints do change the picture strongly; otherwise the match with the
    // bare screen would prove little.
    EXPECT_GT(largestDifference(photo, whole), 100);
}

TEST_F(Photo, EachPressMakesItsOwnHostCallAndEachPhotoIsWrittenOnce) {
    open();
    press("photo");
    press("email");
    press("close");
    // Even after close the host has not been called yet; the calls follow during the wait. One
    // question for the path serves both buttons, as they share one file.
    EXPECT_EQ(calls("savePrintScreen"), 0);
    game->wait(0.3);
    EXPECT_EQ(calls("savePrintScreen"), 1);
    EXPECT_EQ(calls("sendEmailPrintScreen"), 1);
    EXPECT_EQ(calls("getSDPictures"), 1);

    writeTo("second.jpg");
    open();
    press("email");
    EXPECT_TRUE(exists("second.jpg"));
}

TEST_F(Photo, TheHostIsNotAskedUntilThereIsAFile) {
    open();
    game->hostCalls().answer("getSDPictures", "");
    press("photo");
    // The first path lies in a folder that does not exist, the second has an unknown ending. Each
    // must leave a log line with both the file and the system's text for the error.
    for (const auto& [file, reason] :
         {std::pair("no/such/folder.png", ENOENT), std::pair("unknown.xyz", ENOTSUP)}) {
        writeTo(file);
        press("photo");
        EXPECT_THAT(game->log(), Contains(AllOf(HasSubstr(file), HasSubstr(std::strerror(reason)))));
    }
    game->wait(1);
    EXPECT_EQ(calls("savePrintScreen"), 0);

    // The same popup is still open, so a failed attempt must not use up its button.
    writeTo("photo.png");
    press("photo");
    game->wait(1);
    EXPECT_TRUE(exists("photo.png"));
    EXPECT_EQ(calls("savePrintScreen"), 1);
}

// Two games on one pictures folder, whose hosts both name the first free number, save at the same moment.
TEST_F(Photo, NeverTakesThePlaceOfOneSavedAtTheSameMoment) {
    game->hostCalls().answerWith("getSDPictures", [this] {
        for (int number = 1;; ++number) {
            const auto path = folder.path() / ("photo-" + std::to_string(number) + ".png");
            // Checks the name itself without following a link, so a link to nowhere also counts as
            // taken.
            if (!std::filesystem::exists(std::filesystem::symlink_status(path))) return path.string();
        }
    });
    open();
    std::array<int, 2> start{};
    // The pipe is a starting gate. Both children block in read() until no write end is open, and
    // then get 0 bytes at about the same moment. Each child must close its own copy of the write
    // end, or it would wait for itself.
    ASSERT_EQ(pipe(start.data()), 0);
    std::vector<pid_t> games;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char never = 0;
            const bool started = read(start[0], &never, 1) == 0;  // when the parent lets go
            press("photo");
            // Leaves without running destructors or the rest of the tests, which belong to the
            // parent.
            _exit(started ? 0 : 1);
        }
        games.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t copy : games) {
        int status = -1;
        waitpid(copy, &status, 0);
        EXPECT_EQ(status, 0);
    }
    // Two files and no more: neither photo replaced the other, and no partial file was left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    for (const char* photo : {"photo-1.png", "photo-2.png"})
        EXPECT_TRUE(Image::decode(folder.read(photo))) << photo;
}

TEST_F(Photo, AHostThatNamesNoFilesIsAskedAllTheSame) {
    // Unlike a path that cannot be written, a missing method does not hold back the call for the
    // email.
    game->hostCalls().lack("getSDPictures");
    open();
    press("email");
    game->wait(1);
    EXPECT_EQ(calls("sendEmailPrintScreen"), 1);
}

TEST_F(Photo, ThePopupSwallowsTouchesAndGoesWithTheScene) {
    game->wait(0.5);
    open();
    tap(buttons().button("map"));
    EXPECT_EQ(scene(), SCENE_TROPHY);

    // The scene is changed from code, since the popup blocks touches. The effects must come back
    // although nobody pressed close.
    screens().changeScene(SCENE_MAP, true);
    game->wait(0.5);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(effects().isVisible());
}

// The camera pressed just after Next, or held down while the switch began.
TEST_F(Photo, TheCurtainCoversThePhotoFromItsFirstFrame) {
    open();
    screens().changeScene(SCENE_MAP, true);
    game->step();
    // The curtain lives among the effects, which an open popup otherwise hides, so it must be
    // shown in spite of the popup.
    const Weak<Node> curtain = findInScene<LoadingView>(effects());
    ASSERT_TRUE(curtain && popup);
    EXPECT_TRUE(curtain->isShown());

    game->wait(0.5);
    // This popup opens while the switch is still running. It must neither hide the curtain nor
    // vanish with it, as it is closed by its button afterwards.
    open();
    EXPECT_TRUE(curtain->isShown());
    game->wait(3);
    EXPECT_FALSE(curtain);
    press("close");
    EXPECT_TRUE(effects().isVisible());
}

TEST_F(Photo, ASecondPhotoReplacesTheFirstPopup) {
    open();
    open();
    game->step();
    // Removing the first popup must not bring the effects back while the second is still open.
    EXPECT_FALSE(effects().isVisible());
    press("close");
    EXPECT_FALSE(findInScene<PrintScreenView>());
    EXPECT_TRUE(effects().isVisible());
}

}  // namespace
}  // namespace babbelwin
