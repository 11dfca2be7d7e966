/*
 * Plays with a list of twelve icons inside a running game and checks which touches choose an icon,
 * scroll the list or pull an icon out. Strip supplies the list's nodes and fills it, and
 * CountingIcon counts its clicks. The fixture enters a scene, adds the strip, fills it and waits
 * until it has slid in; after that the tests touch icons at their current places. Some fill it
 * again while a finger is down, which replaces the icons.
 */
#include "framework/views/list_view.h"

#include <gmock/gmock.h>

#include "autoplay/game.h"

namespace babbelwin {
namespace {

class CountingIcon : public QuibListIconView {
public:
    void onClick() override { ++clicks; }
    int clicks = 0;
};

class Strip : public QuibListView {
public:
    // Can be called again at any time. The icons are new then and their counts start at 0.
    void fill() {
        std::vector<Ref<QuibListIconView>> made;
        for (int number = 0; number < 12; ++number) {
            made.push_back(create<CountingIcon>());
            made.back()->setIconNum(number);
            made.back()->addFile("mainbtn_home.png");
        }
        addIconView(made, LIST_VERTICAL);
        onListVisible(true);
        onRunEndSlideStart();
    }

protected:
    void onRun() override {
        Node& strip = addUI(create<Node>());
        // With a width of 200 the strip covers x 800 to 1000 when shown; slid away, it stands at
        // 1000.
        strip.setX(800);
        for (const std::string_view name : {"bg", "quyu"}) {
            Node& area = strip.add(create<Node>());
            area.setName(name);
            area.setSize({200, 600});
        }
    }
};

class Lists : public testing::Test {
protected:
    Lists() {
        game.enter(SCENE_NONE);
        QuibMainLayer::getInstance().addUINode(list);
        list->fill();
        // Lets the slide finish, since middleOf would otherwise give places that the icons are
        // about to leave.
        game.wait(0.6);
    }

    // Looks the icon up anew on each call, so after a refill it returns the new one. A reference
    // kept from before would not.
    CountingIcon& icon(int number) const { return list->icons().at(number)->as<CountingIcon>(); }

    // Declared before the list, so the game is there when the strip is created and is destroyed
    // after the fixture has let go of it.
    Game game;
    Ref<Strip> list = create<Strip>();
};

TEST_F(Lists, ATapChoosesAndAScrollDoesNot) {
    EXPECT_NEAR(icon(0).windowBox().top(), 600, 0.1);
    game.tap(middleOf(icon(0)));
    game.tap(middleOf(icon(2)));
    game.drag(middleOf(icon(3)), middleOf(icon(1)));
    EXPECT_EQ(icon(2).clicks, 1);
    EXPECT_EQ(icon(3).clicks, 0);
    // Choosing icon 2 turns it gray and gives icon 0, chosen before, its own colour back. The drag
    // from icon 3 changes neither.
    EXPECT_EQ(icon(0).part("icon").tint(), kWhite);
    EXPECT_EQ(icon(2).part("icon").tint(), kGray);
}

// A list is asked before the curtain, as popups are, until the old screen is taken away.
TEST_F(Lists, AnIconHeldThroughASwitchIsNotChosenAndTheListLetsGoOfIt) {
    game.press(middleOf(icon(2)));
    screens().changeScene(SCENE_NONE, true);
    game.wait(0.1);
    game.release();
    EXPECT_EQ(icon(2).clicks, 0);
    // A different finger, which the list takes only if it has let go of the one held through the
    // switch.
    game.press(middleOf(icon(3)), 1);
    game.release(1);
    EXPECT_EQ(icon(3).clicks, 1) << "the table still holds the old finger";
}

TEST_F(Lists, AnIconComesOutBeyondSixtyUnitsWhereThatIsAllowed) {
    const Vec2 start = middleOf(icon(1));
    // Dragging out is not allowed yet, so this only leaves the icon, which is no click.
    game.drag(start, start - Vec2{300, 0});
    EXPECT_EQ(icon(1).clicks, 0);
    list->setIsDroped(true);
    game.press(start);
    // One unit short of the limit nothing comes out; two units further the icon is hidden while
    // its copy follows the finger.
    game.move(start - Vec2{59, 0});
    EXPECT_FALSE(effects().hasDragCopy());
    game.move(start - Vec2{61, 0});
    EXPECT_FALSE(icon(1).isVisible());
    game.move(start);
    game.release();
    game.wait(0.3);
    // An icon brought back to its place counts as clicked and, after a moment, shows again.
    EXPECT_EQ(icon(1).clicks, 1);
    EXPECT_TRUE(icon(1).isVisible());
}

TEST_F(Lists, RefillingDuringADragOutLeavesNoCopy) {
    list->setIsDroped(true);
    game.press(middleOf(icon(1)));
    game.move({300, 300});
    list->fill();
    game.release();
    EXPECT_FALSE(effects().hasDragCopy());
    // This is the new icon 1: the release of the old drag must not click it.
    EXPECT_EQ(icon(1).clicks, 0);
}

TEST_F(Lists, AListThatHasSlidAwayTakesNoTouch) {
    list->onListVisible(false);
    game.wait(0.6);
    EXPECT_EQ(list->getUINode()->x(), 1000);
    // On the strip where it now stands, so the tap stays without effect because the list is away,
    // not because it misses.
    game.tap({1010, 550});
    EXPECT_EQ(icon(0).clicks, 0);
}

TEST_F(Lists, AFingerFromBeforeARefillDoesNotJamTheNewTable) {
    list->setIsDroped(true);
    game.press(middleOf(icon(1)), 1);
    list->fill();
    game.wait(0.6);
    game.press(middleOf(icon(2)), 2);
    // Finger 1 still belongs to the table from before the refill, so its move must not pull
    // anything out of the new one.
    game.move({300, 300}, 1);
    EXPECT_FALSE(effects().hasDragCopy());
    game.release(2);
    game.release(1);
    game.wait(0.4);
    game.tap(middleOf(icon(3)));
    EXPECT_EQ(icon(3).clicks, 1);
}

TEST_F(Lists, AListUnderTheAlbumTakesNoTouch) {
    game.tap(middleOf(buttons().button("collect")));
    // Stops here if nothing opened, since the last check would then say nothing about a covered
    // list.
    ASSERT_FALSE(QuibUiLayer::getInstance().children().empty());
    game.tap(middleOf(icon(0)));
    EXPECT_EQ(icon(0).clicks, 0);
}

}  // namespace
}  // namespace babbelwin
