/*
 * Opens the four screens that show promoted apps (the page, the quit dialog, the you-may-like
 * popup and the teaser) and checks which cells they fill, when, and what a tap on them does. A
 * test answers the app lists with names, then lets time pass while icons are served, refused or
 * left hanging, and reads the result from the node tree and from the calls made to the host. List
 * 2 feeds the strip at the top of the page, list 5 the rows below it, and list 1 the dialog. Cells
 * are found by the names of their apps, so a path such as gundong/xin/b leads to one app.
 */
#include "autoplay/navigation.h"
#include "autoplay/toddler.h"
#include "engine/actions/scheduler.h"
#include "engine/render/texture.h"
#include "host/catalogue/add_more_view.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "host/sdk_manager.h"
#include "host/stage.h"

namespace babbelwin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Goes through the direct children in their order, so a caller may check the order of the cells as
// well as their names. Cells that are still waiting for an app or an icon are left out.
std::vector<std::string> shownApps(const Node& cells) {
    std::vector<std::string> names;
    for (const Node* cell : cells.children()) {
        if (cell->isShown()) names.push_back(cell->name());
    }
    return names;
}

// Matches a tap that led to exactly one host call; an app opened twice, or a button reached along
// with it, fails the match.
auto opens(const std::string& name) {
    return ElementsAre("onApp " + linkOf(name));
}

// Adds up the strip and the rows, each of which keeps its cells in a gengduo part of its own.
std::size_t shownOnPage(const Node& page) {
    std::size_t shown = shownApps(page.part("gundong/xin")).size();
    for (const Node* row : page.part("gundong/gengduo").children())
        shown += shownApps(row->part("gengduo")).size();
    return shown;
}

// The button is sought in the last child of the page, so a node added to the page after it would
// break this.
Vec2 pageCloseButton(const Node& page) {
    return middleOf(page.children().back()->part("close"));
}

// These tests begin on a screen that stays.
class CatalogueScreens : public testing::Test {
protected:
    CatalogueScreens() { stage.enter(SCENE_MAP); }

    // Icons are served from the moment the page opens. A test that wants them to hang calls
    // AppView::open itself.
    Node& openPage(double seconds) {
        AppView::open();
        stage.serveIcons(seconds);
        return *findInScene<AppView>();
    }

    // The back button brings up the dialog even while a page is open.
    Node& openDialog() {
        stage.pressBack();
        stage.serveIcons(1);
        return *findInScene<TuiChuView>();
    }

    // Moves to the home screen, where the teaser appears by itself. A dialog or popup opened
    // before stays in the scene, so references to its nodes still hold afterwards.
    Node& openTeaser() {
        stage.enter(SCENE_HOME);
        stage.serveIcons(2.2);
        return *findInScene<AddMoreView>();
    }

    // Lets time pass without an answer to any request.
    bool fillsWithin(double seconds, const std::function<std::size_t()>& shown, std::size_t cells) {
        // Counts before each step and stops as soon as enough cells are shown; 60 seconds are at
        // most 3600 steps.
        for (int step = 0; step < seconds * 60 && shown() < cells; ++step) stage.step();
        // Equality, so a screen that shows more cells than expected fails too.
        return shown() == cells;
    }

    // GoogleTest builds a new fixture for each test, so each starts a run of its own. That matters
    // for the page, which fills slowly just once in a run.
    Stage stage;
};

TEST_F(CatalogueScreens, ThePageWaitsForItsListsAndThenForEachIcon) {
    const Node& page = openPage(1);
    stage.answerList(5, someNames(13));
    stage.wait(0.2);
    // Action 1200 runs while the page waits for its lists. Having list 5 is not enough; it ends
    // once list 2 is there as well, though list 1 is never answered here.
    EXPECT_TRUE(page.hasAction(1200));
    stage.answerList(2, {"first", "slow", "last"});
    stage.wait(0.2);
    EXPECT_FALSE(page.hasAction(1200));

    // Answers this one icon by hand, which leaves the requests for the other two hanging.
    stage.requests().answer("icons.test/first", iconBytes());
    stage.wait(0.5);
    const Node& strip = page.part("gundong/xin");
    EXPECT_THAT(shownApps(strip), ElementsAre("first"));
    EXPECT_EQ(stage.countRequests("icons.test/slow"), 1);
    // The loading sign has moved on to the cell that is to be filled next.
    EXPECT_TRUE(strip.part("slow/kuang").isUnder(page.part("app_loading").windowPosition()));
    // A slow icon holds up the cells after it for a second, and joins its cell when it comes.
    stage.wait(1);
    EXPECT_THAT(shownApps(strip), ElementsAre("first", "slow"));
    // Compares with the cell whose icon has come, so the test need not know how many nodes a frame
    // holds without one.
    const auto hasPicture = [&strip](const std::string& app) {
        return strip.part(app + "/kuang").children().size() == strip.part("first/kuang").children().size();
    };
    EXPECT_FALSE(hasPicture("slow"));

    stage.serveIcons(3);
    EXPECT_TRUE(hasPicture("slow") && hasPicture("last"));
    // Six apps go into a row: 13 apps make rows of 6, 6 and 1, and app12 stands alone in the
    // third.
    const std::vector<Node*> rows = page.part("gundong/gengduo").children();
    ASSERT_THAT(rows, SizeIs(3));
    EXPECT_THAT(shownApps(rows[2]->part("gengduo")), ElementsAre("app12"));
    EXPECT_FALSE(page.part("app_loading").isVisible());
    const auto& badges = AppManager::getInstance().Bottom_New();
    for (int i = 0; i < 13; ++i) {
        const Node& cell = rows[i / 6]->part(numbered("gengduo/app", i));
        // A cell has three children exactly when its index is among the badges.
        EXPECT_EQ(cell.children().size() == 3, std::ranges::count(badges, i) > 0) << i;
    }
}

TEST_F(CatalogueScreens, AFingerThatTravelsMoreThanTwentyOpensNothingOnThePage) {
    stage.answerLists({"a"}, {"b"}, {"c"});
    const Vec2 cell = middleOf(openPage(1.5).part("gundong/xin/b"));
    // Rounded to whole numbers, so that the drags below travel exactly 20 or 21.
    const Vec2 start{std::round(cell.x), std::round(cell.y)};
    stage.drag(start, start + Vec2{0, 21});
    stage.drag(start, start - Vec2{21, 0});
    EXPECT_EQ(stage.hostCalls().count("onApp"), 0);
    // The limit holds for each axis by itself: this drag is about 28 long, yet still opens the app
    // because neither axis exceeds 20.
    stage.drag(start, start + Vec2{20, -20});
    EXPECT_EQ(stage.hostCalls().count("onApp"), 1);
}

TEST_F(CatalogueScreens, AnAppHeldThroughASwitchIsNotOpenedAndThePageStillScrolls) {
    stage.answerLists({"a"}, {"b"}, someNames(30));
    const auto& page = openPage(3).as<QuibBaseView>();
    const Vec2 cell = middleOf(page.part("gundong/xin/b"));
    stage.press(cell);
    // Switches to the same scene while the finger is still down, so the release comes after the
    // switch.
    screens().changeScene(SCENE_MAP, true);
    stage.wait(0.65);
    stage.release();
    EXPECT_EQ(stage.hostCalls().count("onApp"), 0);
    // Scrolling moves the parent of the UI node, so its position tells whether the page followed
    // the finger.
    const Node& content = *page.getUINode()->parent();
    const Vec2 offset = content.position();
    // A new touch, numbered 1, travels 300 in ten moves. It shows that the interrupted press left
    // nothing behind that holds the page still.
    stage.press(cell, 1);
    for (int move = 1; move <= 10; ++move) stage.move(cell + Vec2{0, 30.0F * move}, 1);
    stage.release(1);
    EXPECT_NE(content.position(), offset) << "the page no longer scrolls";
}

TEST_F(CatalogueScreens, OnlyTheFirstPageOfARunFillsSlowly) {
    stage.answerLists({"a"}, {"b", "c"}, {"d"});
    stage.serveIcons(1);
    // The icons had a second to arrive, so the cells are empty at 0.4 seconds because of the
    // page's own slow start. The weak reference lets the test see later that the closed page is
    // gone.
    const Weak<Node> first = openPage(0.4);
    EXPECT_THAT(shownApps(first->part("gundong/xin")), IsEmpty());
    stage.wait(0.2);
    stage.tap(pageCloseButton(*first));
    stage.wait(0.85);
    EXPECT_FALSE(first);

    // No time is allowed here: both cells must be there as the page opens, with their names fully
    // opaque instead of fading in.
    const Node& strip = openPage(0).part("gundong/xin");
    EXPECT_THAT(shownApps(strip), ElementsAre("b", "c"));
    EXPECT_EQ(strip.part("c/name").opacity(), kOpaque);
}

TEST_F(CatalogueScreens, TheDialogTakesTouchesBeforeAnOlderPageAndAfterItsOwn) {
    const Weak<Node> older = openPage(1);
    const Weak<Node> dialog = openDialog();
    const Vec2 quit = middleOf(dialog->part("tuichu"));
    // The quit button calls the host but leaves the dialog open, which the steps below rely on.
    EXPECT_THAT(stage.callsFromTap(quit), ElementsAre("onExit"));

    // Opens a second page above the dialog. The quit button beneath it must then get no tap.
    stage.tap(middleOf(dialog->part("more_apps")));
    stage.wait(0.6);
    stage.pressBack();
    EXPECT_THAT(stage.callsFromTap(quit), IsEmpty());
    stage.tap(pageCloseButton(*findInScene<AppView>()));
    stage.wait(1);
    // The finger goes down on close and is lifted over quit. As quit does not close the dialog,
    // its disappearance shows that the button first touched is the one that acts.
    stage.drag(middleOf(dialog->part("close")), quit);
    stage.wait(0.6);
    EXPECT_FALSE(findInScene<TuiChuView>());
    EXPECT_EQ(findInScene<AppView>(), older.get());
}

TEST_F(CatalogueScreens, AnAppNamedLikeAButtonIsOnlyAnApp) {
    stage.answerList(1, {"close", "tuichu"});
    const Weak<Node> dialog = openDialog();
    EXPECT_THAT(shownApps(dialog->part("gengduo")), UnorderedElementsAre("close", "tuichu"));
    // Two apps for three cells: the last cell still waits, with one loading sign.
    EXPECT_THAT(dialog->part("loading_node").children(), SizeIs(1));
    EXPECT_THAT(stage.callsFromTap(middleOf(dialog->part("gengduo/close"))), opens("close"));
    // Touches the app away from the middle of its cell, 60 and 8 from the corner of its wan part.
    EXPECT_THAT(stage.callsFromTap(dialog->part("gengduo/tuichu/wan").windowBox().origin + Vec2{60, 8}),
                opens("tuichu"));
    // Without gengduo in the path, the same name means the dialog's own button.
    EXPECT_THAT(stage.callsFromTap(middleOf(dialog->part("tuichu"))), ElementsAre("onExit"));
    // Had the app named close worked as the button, the dialog would be gone by now.
    stage.wait(1);
    EXPECT_TRUE(dialog);
}

TEST_F(CatalogueScreens, YouMayLikeHoldsTheScreenUntilItHasSlidAway) {
    const std::string longName = "A熊猫宝宝的快乐";
    stage.answerList(5, {longName, "btn_close"});
    int ticks = 0;
    // A ticker on a node of the screen below. In the second that follows it would run about ten
    // times if the popup did not pause that screen.
    allNodes(*currentView()).back()->startTick("count", 0.1F, [&ticks] { ++ticks; });
    const Node& popup = QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    stage.serveIcons(1);

    const Node& cells = popup.part("bg/kuang_root");
    EXPECT_THAT(shownApps(cells), UnorderedElementsAre(longName, "btn_close"));
    // The label keeps six of the eight characters and is cut between whole ones: 16 of 22 bytes in
    // UTF-8. The cell itself keeps the full name, by which it is found here.
    EXPECT_EQ(cells.part<Text>(longName + "/name").text(), "A熊猫宝宝的");
    for (const std::string& name : shownApps(cells)) {
        EXPECT_THAT(stage.callsFromTap(middleOf(cells.part(name))), opens(name));
    }
    stage.tap(middleOf(popup.part("bg/btn_close")));
    stage.wait(0.45);
    // Still paused 0.45 seconds after the tap on close, while the popup slides away.
    EXPECT_EQ(ticks, 0);
    stage.wait(0.3);
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(findInScene<CaiNiXiHuanView>());
}

TEST_F(CatalogueScreens, TheTeaserDoesWithoutANewApp) {
    // Reported before the lists arrive, so the only app of list 2 is dropped and the teaser has no
    // new app to show.
    reportInstalledApps("installed");
    stage.answerLists({"a"}, {"installed"}, {"b", "c"});
    const Node& cells = openTeaser().part("root");
    // The first cell belongs to the new app and stays hidden without one; the popular apps take
    // the other two.
    EXPECT_FALSE(cells.children().front()->isVisible());
    EXPECT_THAT(shownApps(cells), UnorderedElementsAre("b", "c"));
    EXPECT_TRUE(cells.part("b").hasActions()) << "it does not wiggle";
}

TEST_F(CatalogueScreens, TheTeaserTakesTapsWithinACircleAndOnTheName) {
    stage.answerLists({"a"}, {"new"}, {"b"});
    const Node& teaser = openTeaser();
    const Node& cell = teaser.part("root/new");
    // The cell's position is in its parent's space, so the parent converts it. Offsets of 74 and
    // 76 lie just inside and just outside the circle.
    const auto beside = [&cell](float x) { return cell.parent()->toWindow(cell.position() + Vec2{x, 0}); };
    EXPECT_THAT(stage.callsFromTap(beside(74)), opens("new"));
    EXPECT_THAT(stage.callsFromTap(beside(76)), IsEmpty());
    // The name is not a child of the cell but lies under name_root, and the two share a tag.
    EXPECT_THAT(stage.callsFromTap(middleOf(*teaser.part("name_root").findByTag(cell.tag()))), opens("new"));
    // One popular app leaves the third cell empty, and the wiggle starts only when there is none
    // left to fill.
    EXPECT_FALSE(cell.hasActions()) << "it wiggles with a cell to fill";
    EXPECT_FALSE(findInScene<AppView>());
}

TEST_F(CatalogueScreens, ATeaserCellWithoutItsNameStopsTheGameWithItsTag) {
    stage.answerLists({"a"}, {"new"}, {"b"});
    // Enters the screen without openTeaser, since the name has to be removed before the cells fill
    // and look it up by tag.
    stage.enter(SCENE_HOME);
    const Node& teaser = *findInScene<AddMoreView>();
    const int tag = teaser.part("root").children().front()->tag();
    teaser.part("name_root").partTagged(tag).remove();
    EXPECT_THAT([&] { stage.serveIcons(2.2); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no part tagged " + std::to_string(tag))));
}

// The page shows an app whose icon cannot be had without it; the other screens show it only where no app is
// left whose icon may come.
TEST_F(CatalogueScreens, EveryScreenFillsItsOtherCellsPastBrokenIcons) {
    stage.missingIcons = {"lost"};
    stage.notPictures = {"page"};
    // Each list mixes in a missing icon, a reply that is no picture, or both; list 2 has nothing
    // but a missing one.
    stage.answerLists({"lost", "e1", "page", "e2"}, {"lost"}, {"p1", "page", "p2", "lost", "p3"});
    const Node& page = openPage(12);
    const Node& strip = page.part("gundong/xin");
    const Node& row = page.part("gundong/gengduo").children().at(0)->part("gengduo");
    EXPECT_THAT(shownApps(strip), ElementsAre("lost"));
    EXPECT_THAT(shownApps(row), ElementsAre("p1", "page", "p2", "lost", "p3"));
    // One child fewer than a cell with its icon: the frame is there without the picture.
    EXPECT_EQ(row.part("page/kuang").children().size() + 1, row.part("p1/kuang").children().size());
    EXPECT_FALSE(page.part("app_loading").isVisible());
    EXPECT_THAT(stage.callsFromTap(middleOf(strip.part("lost"))), opens("lost"));

    const Node& dialog = openDialog();
    // The two apps with icons must be among the three cells; the third has to make do with a
    // broken one.
    EXPECT_THAT(shownApps(dialog.part("gengduo")), testing::IsSupersetOf({"e1", "e2"}));
    EXPECT_THAT(shownApps(dialog.part("gengduo")), SizeIs(3));
    EXPECT_THAT(dialog.part("loading_node").children(), IsEmpty());
    const Node& popup = QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    stage.serveIcons(1);
    const Node& popupCells = popup.part("bg/kuang_root");
    EXPECT_THAT(shownApps(popupCells).front(), testing::StartsWith("p"));
    EXPECT_THAT(shownApps(popupCells), UnorderedElementsAre("p1", "p2", "p3", "page", "lost"));
    for (const std::string name : {"page", "lost"}) {
        EXPECT_EQ(popupCells.part(name + "/kuang").children().size() + 1,
                  popupCells.part("p1/kuang").children().size())
            << name;
    }
    const Node& teaser = openTeaser().part("root");
    // The new app's icon is given up, so the teaser treats it as if there were no new app.
    EXPECT_FALSE(teaser.children().front()->isVisible());
    EXPECT_THAT(shownApps(teaser), testing::Each(testing::StartsWith("p")));
    EXPECT_THAT(shownApps(teaser), SizeIs(2));
}

// With every icon hanging, each cell waits a while and then shows its app without its icon, which comes into
// the cell if it comes at all.
TEST_F(CatalogueScreens, EveryScreenFillsWhileNoIconComes) {
    stage.answerLists(someNames(5, "exit"), someNames(12, "new"), someNames(12));
    AppView::open();
    const Node& page = *findInScene<AppView>();
    const Node& strip = page.part("gundong/xin");
    const Node& rows = page.part("gundong/gengduo");
    const double opened = Engine::current().scheduler().seconds();
    // The strip shows at most its 12 apps, or fewer if it has fewer cells, and the rows show all
    // 12 popular ones.
    EXPECT_TRUE(fillsWithin(
        60, [&] { return shownOnPage(page); }, std::min<std::size_t>(strip.children().size(), 12) + 12));
    RecordProperty("seconds_to_fill", static_cast<int>(Engine::current().scheduler().seconds() - opened));
    // At most 24 cells at a second each, with two seconds to spare.
    EXPECT_LT(Engine::current().scheduler().seconds() - opened, 26)
        << "a short page fills more slowly than a cell a second";
    EXPECT_FALSE(page.part("app_loading").isVisible());

    stage.pressBack();
    const Node& dialog = *findInScene<TuiChuView>();
    const Node& dialogCells = dialog.part("gengduo");
    EXPECT_TRUE(fillsWithin(
        60, [&] { return shownApps(dialogCells).size(); }, 3));
    EXPECT_THAT(dialog.part("loading_node").children(), IsEmpty());
    const Node& popupCells = QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>()).part("bg/kuang_root");
    EXPECT_TRUE(fillsWithin(
        60, [&] { return shownApps(popupCells).size(); }, popupCells.children().size()));

    // This cell was shown without its icon; once the icon comes, it must gain exactly one child.
    const Node& late = dialogCells.part(shownApps(dialogCells).front());
    const std::size_t withoutIcon = late.children().size();
    stage.serveIcons(60);
    EXPECT_EQ(late.children().size(), withoutIcon + 1);
    // Without this, the comparison below would also hold for two empty frames.
    EXPECT_GT(strip.part("new0/kuang").children().size(), 0);
    EXPECT_EQ(rows.children().back()->part("gengduo/app11/kuang").children().size(),
              strip.part("new0/kuang").children().size());
}

// The icons in a screen's cells: pictures that came from no file.
void collectIcons(const Node& node, std::vector<const Sprite*>& icons) {
    for (const Node* child : node.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        // A sprite made from the game's own art names its file, while a downloaded picture has
        // none. Sprites are searched for children too.
        if (sprite != nullptr && sprite->texture()->file().empty()) icons.push_back(sprite);
        collectIcons(*child, icons);
    }
}

std::vector<const Sprite*> iconsIn(const Node& cells) {
    std::vector<const Sprite*> icons;
    collectIcons(cells, icons);
    return icons;
}

// Once the catalogue has given up every icon, the screens show their apps by name at once, and nothing spins.
// The catalogue asks for them again after a long rest, and those that come then go into their cells as they
// come: plainly in the dialog, the popup and the teaser, and fading in on the page.
TEST_F(CatalogueScreens, EveryScreenShowsItsAppsWhenEveryIconIsGivenUp) {
    const Stage::Names exit = someNames(5, "exit");
    const Stage::Names popular = someNames(12);
    stage.missingIcons = exit;
    stage.missingIcons.insert(stage.missingIcons.end(), popular.begin(), popular.end());
    stage.answerLists(exit, {"new"}, popular);
    // Long enough for the catalogue to use up its tries, which the loop below makes sure of before
    // a screen opens.
    stage.serveIcons(30);
    for (int index = 0; index < 5; ++index) {
        ASSERT_TRUE(AppManager::getInstance().iconGivenUp(AppManager::getInstance().tuichuList(), index));
    }

    const Node& dialog = openDialog();
    EXPECT_THAT(shownApps(dialog.part("gengduo")), SizeIs(3));
    EXPECT_THAT(dialog.part("loading_node").children(), IsEmpty());
    const Node& popup = QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
    stage.serveIcons(0.5);
    const Node& popupCells = popup.part("bg/kuang_root");
    EXPECT_THAT(shownApps(popupCells), SizeIs(popupCells.children().size()));
    EXPECT_FALSE(popup.part("app_loading").isVisible());
    const Node& teaser = openTeaser().part("root");
    EXPECT_THAT(shownApps(teaser), SizeIs(3));
    const Node& rows = openPage(1).part("gundong/gengduo");
    EXPECT_THAT(shownApps(rows.children().at(0)->part("gengduo")), SizeIs(6));

    const std::vector<const Node*> plainScreens{&dialog.part("gengduo"), &popupCells, &teaser};
    const auto icons = [](const Node& cells) { return iconsIn(cells).size(); };
    EXPECT_EQ(icons(dialog.part("gengduo")) + icons(popupCells), 0);
    EXPECT_EQ(icons(teaser), 1) << "the new app's icon came";
    EXPECT_EQ(icons(rows), 0);
    // From here on the icons can be had, but the screens get them only when the catalogue asks
    // again.
    stage.missingIcons.clear();
    bool fadingOnPage = false;
    // Goes step by step, because a fade could begin and end unseen between two longer waits. The
    // icons are collected anew in each step, as more of them appear.
    for (int step = 0; step < 70 * 60; ++step) {
        stage.serveIcons(1.0 / 60);
        for (const Node* cells : plainScreens) {
            for (const Sprite* icon : iconsIn(*cells)) ASSERT_EQ(icon->opacity(), kOpaque) << cells->name();
        }
        for (const Sprite* icon : iconsIn(rows)) fadingOnPage |= icon->opacity() < kOpaque;
        EXPECT_THAT(dialog.part("loading_node").children(), IsEmpty());
        EXPECT_FALSE(popup.part("app_loading").isVisible());
    }
    EXPECT_EQ(icons(dialog.part("gengduo")), 3);
    EXPECT_EQ(icons(popupCells), popupCells.children().size());
    EXPECT_EQ(icons(teaser), 3);
    EXPECT_EQ(icons(rows), popular.size());
    EXPECT_TRUE(fadingOnPage);
}

// However many icons hang, a long page shows all its apps within a minute, and takes the icons that come
// later.
TEST_F(CatalogueScreens, ALongPageShowsItsAppsWithinAMinuteWhileNoIconComes) {
    stage.answerLists({"exit"}, someNames(12, "new"), someNames(200));
    AppView::open();
    const Node& page = *findInScene<AppView>();
    // At least 200 cells in 60 seconds is more than three a second, so a long page has to fill
    // faster than the short one above.
    const std::size_t cells = std::min<std::size_t>(page.part("gundong/xin").children().size(), 12) + 200;
    const double opened = Engine::current().scheduler().seconds();
    EXPECT_TRUE(fillsWithin(
        60, [&] { return shownOnPage(page); }, cells));
    RecordProperty("seconds_to_fill", static_cast<int>(Engine::current().scheduler().seconds() - opened));
    EXPECT_FALSE(page.part("app_loading").isVisible());

    stage.serveIcons(5);
    const Node& last = page.part("gundong/gengduo").children().back()->part("gengduo/app199/kuang");
    EXPECT_EQ(last.children().size(), page.part("gundong/xin/new0/kuang").children().size());
    EXPECT_GT(last.children().size(), 0);
}

// The monkey's own route has no server, and so never meets a filled screen.
TEST_F(CatalogueScreens, SurviveAToddlerWhileTheyFill) {
    stage.answerLists(someNames(5, "exit"), someNames(20, "new"), someNames(40));
    Player player(stage);
    Toddler toddler(player, Toddler::Range::Anywhere);
    // Takes the page, the dialog and the popup in turn, ten rounds each. Icons are served for just
    // 0.02 seconds after each prank, so the pranks fall while cells are still filling.
    for (int round = 0; round < 30; ++round) {
        if (round % 3 == 0) AppView::open();
        if (round % 3 == 1) player.pressBack();
        if (round % 3 == 2) QuibUiLayer::getInstance().add(create<CaiNiXiHuanView>());
        for (int prank = 0; prank < 10; ++prank) {
            toddler.misbehave();
            toddler.tire();
            stage.serveIcons(0.02);
        }
        goToMap(player);
    }
    // Shows that the toddler did reach filled cells, without which the test would prove little.
    EXPECT_GT(stage.hostCalls().count("onApp"), 0);
    // The popup pauses the screen below it, so a view that is active again shows that no pause was
    // left behind.
    EXPECT_TRUE(currentView()->isActive());
}

}  // namespace
}  // namespace babbelwin
