/*
 * Runs the shell around the screens, with its curtain, buttons, hints, sounds and wiring, in a
 * simulated game that moves on when a test steps it. Most tests share a fixture that puts empty
 * nodes in place of three screens, and notes in `built` which of them were made and in `touches`
 * how many touches got through to them. A test then asks for a switch or taps a button, steps the
 * game to a chosen moment and looks at the state. Sixty steps make a second, so step counts and
 * waits can be compared.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "autoplay/player.h"
#include "framework/wiring.h"

namespace babbelwin {
namespace {

// Empty views in place of the screens.
class Scenes : public testing::Test {
protected:
    Scenes() {
        for (const CURRENTSCENE scene : {SCENE_HOME, SCENE_MAP, SCENE_LEVEL1}) {
            // These have to be in place before `enter` below, which makes the first view through
            // them. The assignment replaces the whole entry, so an `afterNext` that another test
            // has set is back at its default.
            Wiring::getInstance().scenes[scene] = {.view = [this, scene] { return build(scene); }};
        }
        game.enter(SCENE_LEVEL1);
        game.wait(0.5);
    }

    Ref<Node> build(CURRENTSCENE scene) {
        built.push_back(scene);
        auto view = create<Node>();
        // The increment comes first, so the result is true from the first touch on: one expression
        // both counts the touch and claims it.
        view->listen({.began = [this](const Touch&) { return ++touches > 0; }});
        return view;
    }

    void press(std::string_view button) { game.tap(middleOf(buttons().button(button))); }

    // In the order of making, and so with SCENE_LEVEL1 from the constructor at the front.
    std::vector<CURRENTSCENE> built;
    int touches = 0;
    // Declared last and so destroyed first, while `built` and `touches`, which the views'
    // callbacks write to, still exist.
    Game game;
};

// Counted from the call: the old view and the popup go at step 18 (0.3 s), the new view is made at
// step 66 (1.1 s), a touch is still swallowed at step 160, and by step 162 (2.7 s) the curtain is
// gone.
TEST_F(Scenes, TheCurtainKeepsItsTimetableAndTakesEveryTouch) {
    const Weak<Node> popup = QuibUiLayer::getInstance().add(create<Node>());
    screens().changeScene(SCENE_MAP, true);
    game.step(17);
    EXPECT_TRUE(popup && currentView() != nullptr);
    game.step();
    EXPECT_TRUE(!popup && currentView() == nullptr);
    game.step(47);
    EXPECT_EQ(currentView(), nullptr);
    game.step();
    EXPECT_EQ(built.back(), SCENE_MAP);
    game.step(94);
    game.press({500, 400});
    EXPECT_EQ(touches, 0);
    game.step(2);
    EXPECT_FALSE(isCurtainDown());
}

TEST_F(Scenes, ASecondSwitchReplacesTheFirst) {
    screens().changeScene(SCENE_MAP, true);
    // One second is 60 steps, just short of the 66th, at which the map would have been made. So
    // the map must not turn up in `built` at all.
    game.wait(1);
    screens().changeScene(SCENE_HOME, true);
    game.wait(3);
    EXPECT_THAT(built, testing::ElementsAre(SCENE_LEVEL1, SCENE_HOME));
}

TEST_F(Scenes, WhatTheOldScreenBeginsUnderTheFallingCurtainDoesNotOutlastIt) {
    screens().changeScene(SCENE_MAP, true);
    // This fires after about 6 steps, while the old view still stands; it goes at the 18th. The
    // effect and the loop therefore begin during the switch and have to be cleared by it.
    currentView()->after(0.1F, [] {
        effects().addMoveHead(Vec2{}, Vec2{100, 100});
        sound().onPlayLoopEffect(kChimeSound);
    });
    game.wait(3);
    EXPECT_TRUE(effects().children().empty());
    EXPECT_TRUE(game.sounds().loops().empty());
}

TEST_F(Scenes, NextCheersAndLeadsToTheMapEvenAfterHome) {
    buttons().onNextVisible(true);
    press("next");
    EXPECT_FALSE(buttons().isNextVisible());
    game.press({500, 400});
    EXPECT_EQ(touches, 0);
    screens().changeScene(SCENE_HOME, true);
    // The press of "next" outlives the switch to the home screen: its wait runs out at the 149th
    // step from here, about 2.5 s, and leads to the map from there.
    game.step(148);
    EXPECT_EQ(screens().getCurrentScene(), SCENE_HOME);
    game.step();
    EXPECT_EQ(screens().getCurrentScene(), SCENE_MAP);
}

TEST_F(Scenes, NextPressedAgainWithinTheWaitLeadsOnOnce) {
    int ledOn = 0;
    Wiring::getInstance().scenes[SCENE_LEVEL1].afterNext = [&ledOn] { ++ledOn; };
    buttons().onNextVisible(true);
    press("next");
    game.wait(1);
    buttons().onNextVisible(true);
    press("next");
    EXPECT_FALSE(buttons().isNextVisible());
    EXPECT_EQ(findInScene<StepEndView>(), nullptr);
    // This makes 2.6 s since the first press, just past its wait of about 2.5 s. Had the second
    // press started a wait of its own, that would end at about 3.5 s, which the last wait, up to
    // 3.6 s, would bring to light.
    game.wait(1.6);
    EXPECT_EQ(ledOn, 1);
    EXPECT_FALSE(buttons().isNextUnderWay());
    game.wait(1);
    EXPECT_EQ(ledOn, 1);
}

TEST_F(Scenes, TheMenuFoldsOutAndATouchBesideItClosesIt) {
    // Buttons stand one width and a gap of 10 apart. With a width of 100 the step is 110, so
    // "collect" unfolds to (220, 0) and "map" to (0, -440), and "map" folds back to (0, -110).
    const float step = buttons().button("set_on").size().width + 10;
    press("set_on");
    game.wait(0.5);
    EXPECT_TRUE(buttons().isMenuOpen());
    EXPECT_EQ(buttons().button("collect").position(), (Vec2{2 * step, 0}));
    EXPECT_EQ(buttons().button("map").position(), (Vec2{0, -4 * step}));
    press("music_on");
    EXPECT_FALSE(sound().isSoundOn());
    EXPECT_TRUE(buttons().button("music_off").isVisible());
    // The touch that closes the menu is used up by that, so the view below must not count it.
    game.tap({500, 400});
    game.wait(0.5);
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(buttons().isMenuOpen() || buttons().button("music_off").isVisible());
    EXPECT_EQ(buttons().button("map").position(), (Vec2{0, -step}));
}

// A toddler's finger rests on a button while the screen changes, and lifts once the screen has dimmed.
TEST_F(Scenes, AMenuButtonHeldThroughASwitchDoesNothingWhenItIsLifted) {
    for (const std::string_view held : {"home", "save", "collect", "music_on"}) {
        SCOPED_TRACE(held);
        // The rounds share one game, so popups and the scene of the round before are cleared away
        // first.
        QuibUiLayer::getInstance().removeChildren();
        game.enter(SCENE_LEVEL1);
        press("set_on");
        game.wait(0.5);
        game.press(middleOf(buttons().button(held)));
        screens().changeScene(SCENE_MAP, true);
        // 39 steps: the old view went at the 18th and the new one comes at the 66th, so the finger
        // lifts in between, with no view there.
        game.wait(0.65);
        game.release();
        game.wait(3);
        EXPECT_EQ(screens().getCurrentScene(), SCENE_MAP);
        EXPECT_EQ(built.back(), SCENE_MAP);
        EXPECT_TRUE(QuibUiLayer::getInstance().children().empty()) << "a popup opened behind the curtain";
        EXPECT_FALSE(buttons().isMenuOpen());
        EXPECT_TRUE(sound().isSoundOn());
    }
    press("set_on");
    game.wait(0.5);
    EXPECT_TRUE(buttons().isMenuOpen()) << "the menu still takes a finger";
}

TEST_F(Scenes, HintsStandOnTheirNodeOneOfAKind) {
    Node& thing = currentView()->add(create<Node>());
    thing.setSize({100, 100});
    thing.setScale(2);
    thing.setPosition({300, 200});
    effects().addClickHead(*currentView());
    effects().addClickHead(thing);
    ASSERT_EQ(effects().childrenNamed(kClickHeadName).size(), 1U);
    // The node is 200 wide and high once scaled, from (300, 200) on, so its middle is at (400,
    // 300). The hint of the same kind on the view has given way to this one.
    EXPECT_EQ(effects().part(kClickHeadName).position(), (Vec2{400, 300}));
    effects().addInstructHead(thing, HEAD_TOP, HEADMOVE_DOWN);
    game.wait(1.5);
    EXPECT_NEAR(effects().part(kInstructHeadName).y(), 315, 0.1);
}

// The slide lasts one second. The loop below looks at 61 positions, since it takes in both the
// start and the end.
constexpr int kStepsOfASlide = 60;

bool isInside(const Rect& box, Size window) {
    // Scaled float boxes may miss an edge by a hair, which does not count as sticking out.
    constexpr float kRounding = 0.01F;
    return box.left() >= -kRounding && box.bottom() >= -kRounding &&
           box.right() <= window.width + kRounding && box.top() <= window.height + kRounding;
}

// The hand hangs to the right of its fingertip and below it, and to the other side of an edge that is in its
// way; its fingertip slides from the one point to the other all the same.
TEST(SlidingHand, StaysWholeInsideTheWindowOnItsWay) {
    struct Case {
        Size window;
        Vec2 from;
        Vec2 to;
        Vec2 hangs;  // +1 as drawn, -1 mirrored
    };
    const std::vector<Case> cases = {
        {{1024, 768}, {956, 130}, {376, 476}, {-1, 1}},     // from a thing by the right edge
        {{800, 600}, {747, 102}, {294, 372}, {-1, 1}},      // the same, smaller
        {{1024, 768}, {300, 400}, {1000, 400}, {-1, 1}},    // to a place by the right edge
        {{1024, 768}, {548, 74}, {150, 180}, {1, -1}},      // from a thing on the floor
        {{2520, 1080}, {2430, 107}, {737, 180}, {-1, -1}},  // from a corner
        {{1024, 768}, {30, 700}, {400, 300}, {1, 1}},       // by the left and the top edge it hangs as drawn
        {{2340, 1080}, {1794, 183}, {1170, 600}, {1, 1}},   // far enough from every edge
    };
    for (const auto& [window, from, to, hangs] : cases) {
        Game game({.size = window});
        game.enter(SCENE_MAP);
        effects().addMoveHead(from, to);
        const Weak<Node> hand = effects().part(kMoveHeadName);
        // Just the signs are compared, whatever the scale's size. They are read before the first
        // step, so the side must already suit the whole way: from x = 300 there is room on the
        // right, but the slide to 1000 of 1024 needs the mirrored hand.
        EXPECT_EQ((Vec2{std::copysign(1.0F, hand->scaleX()), std::copysign(1.0F, hand->scaleY())}), hangs)
            << from.x << ", " << from.y;
        std::vector<Vec2> fingertip;
        for (int step = 0; step <= kStepsOfASlide; ++step) {
            EXPECT_TRUE(isInside(hand->windowBox(), window))
                << from.x << ", " << from.y << " at step " << step;
            // The node's position is the fingertip itself, so mirroring the hand about it leaves
            // the path unchanged.
            fingertip.push_back(hand->position());
            game.step();
        }
        EXPECT_EQ(fingertip.front(), from);
        EXPECT_EQ(fingertip.back(), to);
    }
}

TEST_F(Scenes, ALoopStartedAgainAfterASwitchCanBeStopped) {
    // The name is a temporary string here and the constant further down, so the loop has to be
    // found again by its text. One stop must be enough after two starts.
    sound().onPlayLoopEffect(std::string(kChimeSound));
    screens().changeScene(SCENE_MAP, false);
    sound().onPlayLoopEffect(kChimeSound);
    sound().onStopLoopEffect(kChimeSound);
    EXPECT_TRUE(game.sounds().loops().empty());
}

TEST_F(Scenes, MusicStartedWithTheSoundOffPlaysWhenItIsSwitchedOn) {
    sound().onStopSound();
    sound().onPlayBgSound("sound/bg.mp3");
    sound().onPlayBgSoundAD();
    EXPECT_NE(game.sounds().musicState(), MusicState::Playing);
    sound().onPlaySound();
    EXPECT_EQ(game.sounds().musicState(), MusicState::Playing);
}

TEST(Wiring, EveryScreenHasAViewAndAnUnknownOneHasNone) {
    Game game;
    // Relies on the scenes being numbered without gaps; one added after SCENE_TROPHY is not
    // covered until this bound moves.
    for (int scene = SCENE_NONE; scene <= SCENE_TROPHY; ++scene) {
        game.enter(static_cast<CURRENTSCENE>(scene));
        game.wait(0.2);
        EXPECT_EQ(currentView() != nullptr, scene != SCENE_NONE) << scene;
    }
}

}  // namespace
}  // namespace babbelwin
