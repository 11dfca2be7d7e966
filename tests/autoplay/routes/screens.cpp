// Every screen around the levels, with some trophies won and some cards collected.
#include "autoplay/route.h"
#include "framework/state/records.h"
#include "screens/collection_view.h"
#include "screens/print_screen_view.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr double kLongestWaitSeconds = 20;
constexpr int kDraggedTrophy = 1;
constexpr int kFarStep = 6;
constexpr int kNearStep = 2;

// Leaves gaps on purpose of the pictures: trophy 4 and cards 4, 6, 9 and 11 are not set here, so
// won and missing ones can appear side by side. The trophy dragged later, number 1, has to be
// among those set.
void prepareStore(BenchOptions& options) {
    options.store->setBool("yinsi_agree", true);
    options.store->setBool("has_pingfen", true);
    for (const int id : {1, 2, 3, 5}) options.store->setBool(numbered("trophy", id, "_open"), true);
    for (const int id : {1, 2, 3, 5, 7, 8, 10, 12})
        options.store->setBool(numbered("collection", id, "_open"), true);
}

void await(Player& player, const std::string& what, const std::function<bool()>& condition) {
    player.require(player.waitUntil(condition, kLongestWaitSeconds), "waited in vain for " + what);
}

void awaitScene(Player& player, CURRENTSCENE scene) {
    // The scene alone is not enough: while the curtain is down the wait goes on, so the next press
    // meets an uncovered screen.
    await(player, numbered("scene ", scene),
          [scene] { return screens().getCurrentScene() == scene && !isCurtainDown(); });
}

void press(Player& player, const Node& node) {
    // A node that cannot be tapped ends the attempt with its description, instead of letting a
    // later step fail for want of this press.
    if (!player.tapIfThere(&node)) player.giveUp(node.describe() + " is out of reach");
    player.wait(kSettleSeconds);
}

void pressForHost(Player& player, const Node& button, const std::string& method) {
    press(player, button);
    // The count covers the whole run and must be exactly one, so a method can be checked through
    // here only once; a second press would make it two.
    player.require(player.game().hostCalls().count(method) == 1, "the host was not asked for " + method);
}

void seeTitle(Player& player) {
    player.shot("logo");
    awaitScene(player, SCENE_HOME);
    player.wait(2 * kSettleSeconds);
    player.shot("title");
    pressForHost(player, currentView()->part("common"), "onCommon");
    pressForHost(player, currentView()->part("moregame"), "onMore");
    press(player, currentView()->part("start"));
    player.shot("title-start");
}

void chooseBabies(Player& player) {
    awaitScene(player, SCENE_CHOOSE);
    player.shot("choose");
    // The opposite of the run's own choice comes first. With twins set, the order is one baby,
    // then twins, so both are tried and the run goes on with the choice from its options.
    for (const bool twins : {!player.options().twins, player.options().twins}) {
        press(player, currentView()->part(twins ? "bb2" : "bb"));
        player.require(isTwins() == twins, "the choice was not taken");
        player.shot(twins ? "choose-twins" : "choose-one");
    }
    press(player, buttons().button("next"));
    player.wait(kSettleSeconds);
    player.shot("chosen");
    // Seeing the curtain come down first allows a picture of it; the wait for the map then lasts
    // until it has lifted again.
    await(player, "the curtain", [] { return isCurtainDown(); });
    player.wait(kSettleSeconds);
    player.shot("curtain");
    awaitScene(player, SCENE_MAP);
    player.shot("map");
}

void walkTo(Player& player, int step) {
    press(player, *currentView()->part("step").findByTag(step));
    player.shot(numbered("map-toward-", step));
    await(player, "the avatar", [step] { return gameData().getMap() == step; });
    player.wait(kSettleSeconds);
    player.shot(numbered("map-at-", step));
    // Relies on the level scenes following the map in the enum in step order: step 6 must open the
    // scene six after it. The walk has to start on the map, and the return below restores that for
    // the next one.
    awaitScene(player, static_cast<CURRENTSCENE>(SCENE_MAP + step));
    goToMap(player);
}

void visitTrophies(Player& player) {
    press(player, currentView()->part("jiangbei"));
    awaitScene(player, SCENE_TROPHY);
    player.shot("trophies");
    // Kept as a number before the drag, because the manager's entry is read again afterwards and
    // must show a larger x. The drop point lies 85% across the window, to the right.
    const int before = TrophyManager::getInstance().getTrophy(kDraggedTrophy).x;
    constexpr Vec2 kOnTheFloor{0.85F, 0};
    player.drag(middleOf(currentView()->part("jiangbei")), windowSize().at(kOnTheFloor));
    player.require(TrophyManager::getInstance().getTrophy(kDraggedTrophy).x > before,
                   "the trophy did not move");
    player.shot("trophy-moved");
}

template <class Popup>
Popup& openFromMenu(Player& player, std::string_view button) {
    pressMenuButton(player, button);
    await(player, "the popup of " + std::string(button), [] { return findInScene<Popup>() != nullptr; });
    player.wait(kSettleSeconds);
    return *findInScene<Popup>();
}

void close(Player& player, const Node& popup) {
    press(player, popup.part("close"));
    // Looks at the whole layer and not just at this popup, so it holds only if no other popup is
    // open.
    player.require(QuibUiLayer::getInstance().children().empty(), "a popup did not close");
}

void browseAlbum(Player& player) {
    const Weak<Node> album = openFromMenu<CollectionView>(player, "collect");
    player.shot("album");
    press(player, album->part("card"));
    player.shot("album-card");
    press(player, album->part("selectView"));
    close(player, *album);
}

void takePhoto(Player& player) {
    // Declared first so that the folder outlasts every step that may write the picture into it.
    const TemporaryFolder pictures;
    const std::filesystem::path file = pictures.path() / "photo.png";
    // A bench that does not draw has no picture to write.
    if (player.options().shots.empty()) {
        // The answer, or the lack of one, is arranged before the popup opens, so it already holds
        // for whatever the popup asks.
        player.game().hostCalls().lack("getSDPictures");
    } else {
        player.game().hostCalls().answer("getSDPictures", file.string());
    }
    const Weak<Node> popup = openFromMenu<PrintScreenView>(player, "save");
    player.shot("photo");
    pressForHost(player, popup->part("photo"), "savePrintScreen");
    pressForHost(player, popup->part("email"), "sendEmailPrintScreen");
    close(player, *popup);
}

void useMenu(Player& player) {
    // The button names tell the present state, not the effect: pressing "music_on" must silence
    // the music, and "music_off" must bring it back.
    pressMenuButton(player, "music_on");
    player.require(player.game().sounds().musicState() != MusicState::Playing, "the music plays on");
    player.shot("menu");
    pressMenuButton(player, "music_off");
    player.require(player.game().sounds().musicState() == MusicState::Playing, "the music stays off");
    // A different host method from the one behind the title's button of the same name, so each
    // count can still be one.
    pressForHost(player, buttons().button("common"), "showCommon");
    pressMenuButton(player, "home");
    awaitScene(player, SCENE_HOME);
}

void play(Player& player) {
    seeTitle(player);
    chooseBabies(player);
    walkTo(player, kFarStep);
    walkTo(player, kNearStep);
    takePhoto(player);
    press(player, buttons().button("set_off"));
    visitTrophies(player);
    browseAlbum(player);
    useMenu(player);
    // The menu tour ends on the title, so this last step also shows that the map can be reached
    // from there again.
    goToMap(player);
}

const RouteEntry entry("screens", {play, prepareStore});

}  // namespace
}  // namespace babbelwin
