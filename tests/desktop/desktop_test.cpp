/*
 * Tests the desktop side of the game: settings read from arguments and the environment, the host
 * calls that name photos and quit, the clock that cuts time into steps, and the controls that turn
 * SDL events into touches. The settings and photo tests mostly lay out a real temporary folder,
 * make the call and compare the path that comes back, and some also check the captured log.
 * Settings are steered by environment variables, which stay set for the rest of the process, so a
 * test has to set those on which its result depends.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "desktop/controls.h"
#include "desktop/desktop_host.h"
#include "desktop/frame_clock.h"
#include "desktop/settings.h"
#include "desktop/window_display.h"
#include "support/bench.h"
#include "support/folder_listings.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

// Puts a program name and an assets folder in front, so that the cases list only what they are
// about. The vector is taken by value, which leaves the caller's list as it was. The result is
// empty when the arguments ask for no game, as --help does.
std::optional<Settings> settingsOf(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"babbelwin", "--assets", "/"});
    return readSettings(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Settings, TakeEveryOption) {
    const Settings settings =
        settingsOf({"--size", "1688x780", "--fullscreen", "--server", "https://a.example:8/b/", "--data-dir",
                    "data", "--pictures-dir", "photos"})
            .value();
    EXPECT_EQ(settings.size, (Size{1688, 780}));
    EXPECT_TRUE(settings.fullscreen);
    // The slash at the end is dropped.
    EXPECT_EQ(settings.server, "https://a.example:8/b");
    EXPECT_EQ(settings.dataFolder, "data");
    // A folder given by option is used as it stands; one found through the user's folder list gets
    // "Babbelwin" added, as the tests below show.
    EXPECT_EQ(settings.picturesFolder, "photos");
    EXPECT_FALSE(settingsOf({"--help"}));
    EXPECT_FALSE(settingsOf({"--version"}));
}

TEST(Settings, AWrongValueNamesItsOption) {
    // The first string of each case is the one that the error must name. A lone --size lacks its
    // value, and 99999999999 does not fit into 32 bits. The last string goes into the failure
    // message, to tell cases with the same option apart.
    const std::vector<std::vector<const char*>> cases{{"--size"},
                                                      {"--size", "big"},
                                                      {"--size", "0x0"},
                                                      {"--size", "800x600x2"},
                                                      {"--size", "99999999999x600"},
                                                      {"--server", "file:///etc"},
                                                      {"--server", "http://"},
                                                      {"--server", "example.org"},
                                                      {"stray"}};
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { settingsOf(wrong); }, ThrowsMessage<Error>(HasSubstr(wrong.front())))
            << wrong.back();
    }
}

TEST(Settings, FollowTheUsersFolders) {
    const TemporaryFolder config;
    // The music folder comes first, so that taking the first line instead of looking for the right
    // name would fail.
    config.write("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    const Settings settings = settingsOf({}).value();
    EXPECT_EQ(settings.dataFolder, "/data/babbelwin");
    // Only the end is compared, because $HOME here is that of whoever runs the test.
    EXPECT_THAT(settings.picturesFolder.string(), testing::EndsWith("/Bilder/Babbelwin"));
}

TEST(Settings, ReadTheFolderListAsTheShellWould) {
    // What follows the closing quote is a comment, even with quotes in it. A backslash goes away
    // before a quote, a backslash or a dollar sign, but stays before other characters:
    // a\\b\$c\d\0e is read as a\b$c\d\0e. Of two entries the last counts, blanks may stand in
    // front, and an entry that is commented out leaves the default, Pictures in the home folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(XDG_PICTURES_DIR="$HOME/Bilder" # my "pics")", "/home/someone/Bilder"},
        {R"(XDG_PICTURES_DIR="$HOME/my \"pics\"")", R"(/home/someone/my "pics")"},
        {R"(XDG_PICTURES_DIR="/media/a\\b\$c\d\0e")", R"(/media/a\b$c\d\0e)"},
        {"XDG_PICTURES_DIR=\"$HOME/Erste\"\nXDG_PICTURES_DIR=\"$HOME/Zweite\"", "/home/someone/Zweite"},
        {"\t XDG_PICTURES_DIR=\"$HOME\"", "/home/someone"},
        {R"(# XDG_PICTURES_DIR="$HOME/Nein")", "/home/someone/Pictures"},
    };
    const TemporaryFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("HOME", "/home/someone", 1);
    for (const auto& [list, folder] : cases) {
        config.write("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n" + list + "\n");
        // Made anew for each case, so that it holds only the lines of that case. Falling back to
        // the default because no entry is there is not worth a report either.
        const CapturedLog report;
        EXPECT_EQ(settingsOf({}).value().picturesFolder, std::filesystem::path(folder) / "Babbelwin") << list;
        EXPECT_THAT(report.lines(), testing::IsEmpty());
    }
}

// Each would keep the game waiting or fill its memory if it were read whole, or names no folder.
TEST(Settings, PassOverAFolderListThatIsNoOrdinaryFileTooLargeOrNamesNoUsableFolder) {
    const TemporaryFolder config;
    const auto list = config.path() / "user-dirs.dirs";
    // The entry itself is good and the rest is 1048576 characters of comment, so only the size can
    // be the reason to pass it over.
    const std::string tooLarge =
        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n" + std::string(std::size_t{1} << 20, '#');
    // Functions, because the list has to be a different kind of file each time. The s after the
    // literal with the NUL keeps the characters behind it; without it the string would end there.
    // The last three entries are a relative path, an empty one and one whose quote is never
    // closed.
    const std::vector<std::function<void()>> cases = {
        [&] { std::filesystem::create_symlink("/dev/zero", list); },
        [&] { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); },
        [&] { config.write("user-dirs.dirs", tooLarge); },
        [&] { config.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bil\0der\"\n"s); },
        [&] { config.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"Bilder\"\n"); },
        [&] { config.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"\"\n"); },
        [&] { config.write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\n"); },
    };
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("HOME", "/home/someone", 1);
    for (const auto& make : cases) {
        // Must come before the next file is made: a link or a pipe cannot be created under a name
        // that is taken, and writing to the name would otherwise go into the old link or pipe. It
        // removes the link itself, not what it leads to.
        std::filesystem::remove(list);
        make();
        const CapturedLog report;
        EXPECT_EQ(settingsOf({}).value().picturesFolder, "/home/someone/Pictures/Babbelwin");
        // Exactly one line, which names the list that was passed over.
        EXPECT_THAT(report.lines(), testing::ElementsAre(HasSubstr(list.string())));
    }
}

TEST(DesktopHost, NamesNewPhotosQuitsAndKnowsOnlyItsMethods) {
    const std::string helper = "org/vantix/lib/VantixHelper";
    const HostCall photo{helper, "getSDPictures", "()Ljava/lang/String;"};
    const TemporaryFolder pictures;
    const auto taken = pictures.write("photo-1.png", "dear to someone");
    DesktopHost desktop(pictures.path());
    EXPECT_EQ(desktop.call(photo), pictures.path() / "photo-2.png");
    // The number moves on although no file was written under the name given before.
    EXPECT_EQ(desktop.call(photo), pictures.path() / "photo-3.png");
    // A folder cannot be made below a regular file. The call is still known, so it answers with an
    // empty string.
    EXPECT_EQ(DesktopHost(taken / "below a file").call(photo), "");

    // An empty string means that the method is known and has nothing to say; no value at all means
    // that the method or its class is unknown. Neither kind may make the game quit, not even
    // onExit of another class.
    EXPECT_EQ(desktop.call({helper, "onApp", "(Ljava/lang/String;)V", "https://example.org"}), "");
    EXPECT_FALSE(desktop.call({helper, "onDance", "()V"}));
    EXPECT_FALSE(desktop.call({"other/Class", "onExit", "()V"}));
    EXPECT_FALSE(desktop.wantsToQuit());
    EXPECT_TRUE(desktop.call({helper, "onExit", "()V"}));
    EXPECT_TRUE(desktop.wantsToQuit());
}

const HostCall kPhotoCall{"org/vantix/lib/VantixHelper", "getSDPictures", "()Ljava/lang/String;"};

// The first photo of a run is kept whatever the folder holds, and never takes the name of a file that is
// there.
TEST(DesktopHost, NamesAPhotoAfterEveryOneInTheFolder) {
    // Enough files to show that names are compared as numbers: as text, photo-9999.png would come
    // after photo-10000.png.
    std::vector<std::string> thousands;
    for (int number = 1; number <= 10000; ++number)
        thousands.push_back("photo-" + std::to_string(number) + ".png");
    // The next number follows the largest one and gaps stay open: 3 and 7 give 8, and the 5 of a
    // .jpg does not count. Numbers beyond the range are passed over, so beside
    // photo-10000000000000000000.png it is photo-2.png that decides, and gives 3. In the last case
    // no name has the exact form, because of a leading zero, a sign, another ending, capitals, no
    // number or the number 0, and so the count starts at 1.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {thousands, "photo-10001.png"},
        {{"photo-3.png", "photo-7.png", "photo-5.jpg"}, "photo-8.png"},
        {{"photo-99999999999999999999.png", "photo-10000000000000000000.png", "photo-2.png"}, "photo-3.png"},
        {{"photo-999999999999999999.png"}, "photo-1000000000000000000.png"},
        {{"photo-999999999999999999.png", "photo-1000000000000000007.png"}, "photo-1000000000000000008.png"},
        {{"photo-9999999999999999999.png", "photo-1.png"}, "photo-2.png"},
        {{"photo-01.png", "photo--3.png", "photo-+4.png", "photo-5.png.tmp", "photo-6.PNG", "photo-.png",
          "photo-0.png"},
         "photo-1.png"},
    };
    for (const auto& [names, first] : cases) {
        const TemporaryFolder pictures;
        for (const std::string& name : names) pictures.write(name, "");
        DesktopHost desktop(pictures.path());
        EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / first) << names.front();
    }
}

TEST(DesktopHost, NamesManyPhotosOfARunAfterThoseThatComeFromElsewhere) {
    const TemporaryFolder pictures;
    DesktopHost desktop(pictures.path());
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-1.png");
    pictures.write("photo-1.png", "");
    // A link to nowhere still takes the name, though a check that follows links, as
    // std::filesystem::exists() does, would find nothing there.
    std::filesystem::create_symlink("nowhere", pictures.path() / "photo-2.png");
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-3.png");
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-4.png") << "not written, but given";
    pictures.write("photo-5.png", "from another game");
    // A larger number that turns up during the run does not make the count jump. It is passed over
    // when its turn comes: after 39 follows 41.
    pictures.write("photo-40.png", "from another game");
    const CapturedLog quiet;
    for (int number = 6; number <= 1000; ++number) {
        if (number == 40) continue;
        EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / ("photo-" + std::to_string(number) + ".png"));
    }
}

// The folder may be large, so only the first photo of a run lists it; the names of the others are looked at
// one by one.
TEST(DesktopHost, ListsThePicturesFolderOnceARun) {
    const TemporaryFolder pictures;
    pictures.write("photo-3.png", "");
    // Set up before the host, so that a listing made while the host is constructed would be
    // noticed too.
    FolderListings listings(pictures.path());
    DesktopHost desktop(pictures.path());
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-4.png");
    EXPECT_TRUE(listings.anySince());
    pictures.write("photo-5.png", "from another game");
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-6.png");
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-7.png");
    // Covers only the time since the check above. The name taken by photo-5.png had to be noticed
    // without a listing.
    EXPECT_FALSE(listings.anySince());
}

// Every name that a run gives is one that the next run counts.
TEST(DesktopHost, GoesOnFromTheSmallestNumberAfterTheLargest) {
    const TemporaryFolder pictures;
    // One below the largest number that is given, so the first call reaches the end and the second
    // has to start again from the small ones, where photo-1.png is taken.
    pictures.write("photo-9999999999999999998.png", "");
    DesktopHost desktop(pictures.path());
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-9999999999999999999.png");
    pictures.write("photo-1.png", "");
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-2.png");
}

// Its names can be looked at one by one, but not listed.
TEST(DesktopHost, NamesAPhotoInAFolderThatCannotBeRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read any folder";
    const TemporaryFolder pictures;
    for (const char* name : {"photo-1.png", "photo-2.png"}) pictures.write(name, "");
    // Writing and searching stay allowed, so a file can be made or looked up by its name, while
    // reading the list of names fails.
    chmod(pictures.path().c_str(), S_IWUSR | S_IXUSR);
    DesktopHost desktop(pictures.path());
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "photo-3.png");
    // Gives back the right to read before the temporary folder reaches the end of its life.
    chmod(pictures.path().c_str(), S_IRWXU);
}

// As a folder on a stick that is not plugged in.
TEST(DesktopHost, SaysWhereAPicturesFolderLinkedToNowhereLeads) {
    const TemporaryFolder pictures;
    const auto unplugged = pictures.path() / "stick/Pictures";
    std::filesystem::create_symlink(unplugged, pictures.path() / "Pictures");
    const CapturedLog report;
    DesktopHost desktop(pictures.path() / "Pictures/Babbelwin");
    EXPECT_EQ(desktop.call(kPhotoCall), "");
    EXPECT_THAT(report.lines(),
                testing::ElementsAre(HasSubstr("cannot keep photos in " +
                                               (pictures.path() / "Pictures/Babbelwin").string() + ": " +
                                               (pictures.path() / "Pictures").string() + " leads to " +
                                               unplugged.string() + ", which is missing")));
    // The same host is asked again, so a failure must not be remembered. Once the target is there,
    // the host makes the missing Babbelwin folder in it.
    std::filesystem::create_directories(unplugged);
    EXPECT_EQ(desktop.call(kPhotoCall), pictures.path() / "Pictures/Babbelwin/photo-1.png");
}

// As a folder whose name a NUL cuts short, which names the folder that holds it.
TEST(DesktopHost, GivesUpOnAFolderThatSeemsToHoldEveryName) {
    const TemporaryFolder pictures;
    const CapturedLog report;
    // For the system a path ends at the NUL, so photo-1.png, photo-2.png and all the others below
    // this folder lead to one and the same place. If that exists, no name is ever free, and the
    // search has to end by itself.
    DesktopHost desktop(pictures.path() / "Bil\0der"s);
    EXPECT_EQ(desktop.call({"org/vantix/lib/VantixHelper", "getSDPictures", "()Ljava/lang/String;"}), "");
    EXPECT_THAT(report.lines(), testing::ElementsAre(HasSubstr("cannot keep photos")));
}

TEST(FrameClock, KeepsTimeOnAnyScreenAndForgetsAStall) {
    using namespace std::chrono_literals;
    for (const int hertz : {30, 50, 60, 144}) {
        // Starts at the epoch, so that time_since_epoch() is the time played so far.
        FrameClock::Clock::time_point now;
        FrameClock clock(now);
        int steps = 0;
        // Goes on to the next frame of the screen or to the time when the clock is due, whichever
        // is later. At 144 Hz a frame lasts about 7 ms, less than a step of a sixtieth of a
        // second, so there the clock decides.
        for (; now.time_since_epoch() < 10s; now = std::max(now + 1'000'000'000ns / hertz, clock.due())) {
            steps += clock.takeSteps(now);
        }
        // Ten seconds at 60 steps a second, whatever the screen does.
        EXPECT_NEAR(steps, 600, 2) << hertz;
        // Five seconds are worth 300 steps. They are dropped, not caught up, and the next step is
        // due after the stall, not within it.
        EXPECT_LE(clock.takeSteps(now + 5s), 2);
        EXPECT_GT(clock.due(), now + 5s);
    }
}

TEST(Controls, ATouchScreenGivesSeveralFingersAndNoClick) {
    const Video unseen(Video::Driver::Offscreen);
    WindowDisplay window(Size{400, 300}, false);
    window.open("", {8, 8, 8, 8});
    Bench bench;
    std::vector<Vec2> began;
    std::vector<Vec2> endedFrom;
    runningScene().listen({.began =
                               [&](const Touch& touch) {
                                   began.push_back(touch.location);
                                   return true;
                               },
                           .ended = [&](const Touch& touch) { endedFrom.push_back(touch.start); }});
    Controls controls(window, bench.engine().input());
    const auto touch = [&](Uint32 type, SDL_FingerID finger, float x) {
        SDL_Event event{};
        // SDL gives the place as fractions of the window, measured from the top left. In a window
        // of 400 x 300, x = 0.25 and y = 0.25 are 100 from the left and 75 from the top, which is
        // 225 from the bottom, where the game counts from.
        event.tfinger = {type, 0, 1, finger, x, 0.25F, 0, 0, 1, 0};
        controls.handle(event);
    };
    touch(SDL_FINGERDOWN, 7, 0.25F);
    // This finger's number differs from the first only above the lower 32 bits. Cut down to an
    // int, both would be finger 7.
    touch(SDL_FINGERDOWN, 7 + (SDL_FingerID{1} << 32), 0.5F);
    SDL_Event echo{};
    // The click that SDL makes up from a touch, marked by SDL_TOUCH_MOUSEID. It must not begin a
    // third touch.
    echo.button = {SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 75};
    controls.handle(echo);
    touch(SDL_FINGERUP, 7, 0.75F);
    bench.step();
    EXPECT_THAT(began, testing::ElementsAre(Vec2{100, 225}, Vec2{200, 225}));
    // The finger went up at x = 300, but the touch still knows where it came down.
    EXPECT_THAT(endedFrom, testing::ElementsAre(Vec2{100, 225}));
}

}  // namespace
}  // namespace babbelwin
