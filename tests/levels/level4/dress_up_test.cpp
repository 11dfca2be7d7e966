/*
 * Dresses one baby or twins and checks which picture ends up in which slot, how far the bar gets
 * and when Next appears. A visit begins by taking off the messy clothes, and only then can items
 * be sent from the list. An item lands a moment after its icon is clicked, so the waits between
 * steps decide what a test sees. The view is reached through its static instance, which each entry
 * into the scene renews.
 */
#include <gmock/gmock.h>

#include "autoplay/game.h"
#include "levels/level4/level4_tool_view.h"
#include "levels/level4/level4_view.h"

namespace babbelwin {
namespace {

class DressUp : public testing::Test {
protected:
    static Level4View& view() { return *Level4View::Level4ViewInstance; }
    static Node& tray() { return Level4ToolView::Level4ToolViewInstance->part("ui"); }
    static float percent(std::string_view group) {
        return findInScene<ProgressBar>(view().part(group))->percent();
    }

    // The picture in a slot, or none.
    static const Texture* worn(std::string_view slot) {
        // A slot holds one picture at most: a new choice has to replace the old one, not lie on
        // top of it.
        const std::vector<Node*> pictures = view().part(slot).children();
        EXPECT_LE(pictures.size(), 1U) << slot;
        return pictures.empty() ? nullptr : pictures.front()->as<Sprite>().texture().get();
    }
    static const Texture* picture(const std::string& name) {
        // Pictures are compared by the address of their texture, which relies on one file name
        // giving one shared texture.
        return create<Sprite>("cg_4/" + name + ".png")->texture().get();
    }

    void tap(std::string_view part, double thenWait = 0.6) {
        game.tap(middleOf(view().part(part)));
        game.wait(thenWait);
    }

    void undress(bool twins) {
        game.enter(SCENE_LEVEL4, twins);
        game.wait(1.1);
        // The piece numbered 2 has to go first. With twins the other piece is on the second baby.
        tap("bb1/luanyifu2");
        tap(twins ? "bb2/luanyifu1" : "bb1/luanyifu1", 1.1);
    }

    static void send(DRESS_LIST kind, int number) {
        // The list has to be filled for this kind before an icon can be looked up by its number.
        view().dressListView().onAddList(kind);
        view().dressListView().icons().at(number)->onClick();
    }

    void putOn(std::initializer_list<DRESS_LIST> kinds, int number = 3) {
        for (const DRESS_LIST kind : kinds) {
            send(kind, number);
            // Long enough for the item to land before the next one is sent.
            game.wait(0.7);
        }
    }

    void putOnAllButShoes() {
        putOn({DRESS_YIFU, DRESS_MAOZI, DRESS_YANJING, DRESS_TOUFA, DRESS_KOUSHUIJIN});
    }

    Game game;
};

TEST_F(DressUp, TheMessyPiecesGoInTheirOrderAndBeforeATwinCanBePicked) {
    game.enter(SCENE_LEVEL4, true);
    // Neither of these two taps may work: the first comes too soon after the entry, and the second
    // is for the piece that has to wait its turn.
    tap("bb1/luanyifu2", 1.1);
    tap("bb2/luanyifu1");
    EXPECT_TRUE(view().part("bb1/luanyifu2").isVisible() && view().part("bb2/luanyifu1").isVisible());
    tap("bb1/luanyifu2");
    tap("bb2/luanyifu1");
    tap("bb2_button");  // still fading in
    EXPECT_EQ(gameData().getbb(), 0);
    EXPECT_FALSE(isWithinReach(tray().part("yifu")));

    // The same tap as before, 0.6 s later, now picks the second twin. The first one shrinks and
    // its bar is hidden.
    tap("bb2_button");
    EXPECT_EQ(gameData().getbb(), 2);
    EXPECT_TRUE(isWithinReach(tray().part("yifu")));
    EXPECT_FLOAT_EQ(view().part("bb1").scale(), 0.8F);
    EXPECT_FALSE(view().part("jindutiao1").isVisible());
}

TEST_F(DressUp, EveryItemReachesItsOwnSlotOnTheRightBaby) {
    struct Case {
        std::string baby, folder;
    };
    for (const Case& each : {Case{"bb1", "cg_danren/zhuangban"}, Case{"bb1", "cg_shuangren/zhuangban1"},
                             Case{"bb2", "cg_shuangren/zhuangban2"}}) {
        undress(each.folder.starts_with("cg_shuangren"));
        if (isTwins()) tap(each.baby + "_button");
        for (const DressCategory& category : kDressCategories) {
            const std::string slot(category.name);
            for (int number = 1; number <= category.items; ++number) {
                putOn({category.kind}, number);
                EXPECT_EQ(worn(each.baby + "/" + slot),
                          picture(numbered(each.folder + "/cg_" + slot, number)))
                    << slot << number;
                // From number 9 on, clothes have a second picture in a slot of its own. Below 9
                // that slot must stay empty.
                if (category.kind == DRESS_YIFU)
                    EXPECT_EQ(worn(each.baby + "/yifushang") != nullptr, number >= 9);
            }
        }
    }
}

TEST_F(DressUp, OnlyTheFirstTwinsHatIsNotCentredInItsSlot) {
    const auto placeOfHat = [](std::string_view slot, SaveFaceView::Applier apply) {
        // A slot of 40 by 20 has its middle at (20, 10), so a centred hat and one left at the
        // origin can be told apart.
        view().part(slot).setSize({40, 20});
        (view().*apply)(false, nullptr, {});
        return view().part(slot).children().front()->position();
    };
    game.enter(SCENE_LEVEL4);
    EXPECT_EQ(placeOfHat("bb1/maozi", &SaveFaceView::addDressUpMaoZi), (Vec2{20, 10}));
    game.enter(SCENE_LEVEL4, true);
    EXPECT_EQ(placeOfHat("bb1/maozi", &SaveFaceView::addDressUpMaoZi), Vec2{});
    EXPECT_EQ(placeOfHat("bb2/maozi", &SaveFaceView::addDressUpMaoZi2), (Vec2{20, 10}));
}

TEST_F(DressUp, QuickTapsCountOnceAndIconZeroNotAtAll) {
    undress(false);
    send(DRESS_MAOZI, 2);
    game.wait(0.3);
    send(DRESS_MAOZI, 5);
    game.wait(0.25);
    // This is 0.55 s after the first tap and 0.25 s after the second. Neither hat is on yet, and
    // 0.1 s later it is number 5, so the first tap never shows.
    EXPECT_EQ(worn("bb1/maozi"), picture("cg_danren/zhuangban/cg_maozi0"));
    game.wait(0.1);
    EXPECT_EQ(worn("bb1/maozi"), picture("cg_danren/zhuangban/cg_maozi5"));
    game.wait(0.5);

    send(DRESS_MAOZI, 0);
    // Icon 0 brings back the picture of the start without any flight, so no wait is needed.
    EXPECT_EQ(worn("bb1/maozi"), picture("cg_danren/zhuangban/cg_maozi0"));
    putOn({DRESS_YIFU, DRESS_XIEZI}, 0);
    // Only the hat has counted. Icon 0 of two more categories adds nothing to its 20.
    EXPECT_EQ(percent("jindutiao"), 20);
}

TEST_F(DressUp, ASixthCategoryDoesNotBringNextBack) {
    undress(false);
    putOnAllButShoes();
    game.wait(0.7);
    ASSERT_TRUE(buttons().isNextVisible());
    EXPECT_FALSE(view().dressListView().isVisible());
    buttons().onNext();
    // Five categories have already filled the bar, and Next has been used. The shoes are the sixth
    // and must not show it again.
    putOn({DRESS_XIEZI});
    EXPECT_FALSE(buttons().isNextVisible());
}

TEST_F(DressUp, ATwinSmilesOnceAndNextWaitsForBoth) {
    undress(true);
    const Node& smile = view().part("jindutiao1/cg_xiaolian");
    const float startX = smile.x();
    tap("bb1_button");
    putOnAllButShoes();
    putOn({DRESS_XIEZI});
    game.wait(1);
    // The smile moves by 100 once. If the sixth category set it off again, it would be 200 from
    // its start.
    EXPECT_EQ(smile.x(), startX - 100);
    EXPECT_FALSE(buttons().isNextVisible());

    tap("bb2_button");
    putOnAllButShoes();
    ASSERT_TRUE(buttons().isNextVisible());
    buttons().onNext();
    game.wait(0.6);
    // Picking the second twin had shrunk the first one, and Next has to bring it back to full
    // size.
    EXPECT_EQ(view().part("bb1").scale(), 1);
}

TEST_F(DressUp, ALandingWhoseViewHasGoneAppliesNothing) {
    undress(false);
    send(DRESS_MAOZI, 4);
    // The hat is still in flight when its view goes. Its landing must then do nothing, not even
    // play its sound.
    view().remove();
    game.sounds().forgetPlayed();
    game.wait(1);
    EXPECT_EQ(game.sounds().count("lingling.mp3"), 0);
}

TEST_F(DressUp, ALaterVisitShowsTheLastChoicesWithAnEmptyBar) {
    undress(false);
    putOn({DRESS_YIFU}, 10);
    game.enter(SCENE_LEVEL4);
    // Number 10 is chosen because it also has the second picture, so both the choice and that slot
    // have to survive a new entry.
    EXPECT_EQ(worn("bb1/yifushang"), picture("cg_danren/zhuangban/cg_yifushang10"));
    EXPECT_EQ(percent("jindutiao"), 0);
}

}  // namespace
}  // namespace babbelwin
