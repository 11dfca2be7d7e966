/*
 * Tries the base views with real touches: hit tests, limits on sounds, the order in which views
 * get a touch, popups that close, and drags. The fixture enters no scene and lays a `ToyView` on
 * the main layer, which passes its touches on to the drag methods it inherits. During a drag the
 * toy is hidden and a copy among the effects follows the finger, so the tests look at the toy, at
 * its copy and at the effects.
 */
#include <gtest/gtest.h>

#include "autoplay/game.h"
#include "framework/views/drop_view.h"

namespace babbelwin {
namespace {

constexpr Vec2 kToy{400, 300};
constexpr Vec2 kElsewhere{700, 500};

// A toy with its shadow, and another thing's shadow.
class ToyView : public QuibDropView {
public:
    int begun = 0;
    int ended = 0;

    Node& toy() const { return part("toy"); }
    // The index works because `onRun` adds the shadows in the order of their tags, 1 and then 2.
    // They lie in the same place, so the tag alone pairs shadow 1 with the toy.
    Node& shadow(int tag) const { return *childrenNamed("yingzi").at(tag - 1); }

protected:
    void onRun() override {
        addThing("yingzi", 1);
        addThing("yingzi", 2);
        addThing("toy", 1);
    }
    bool onTouchBegan(const Touch& touch) override {
        ++begun;
        // A drag begins only on the toy, but the touch is claimed wherever it falls, so `begun`
        // also counts fingers that drag nothing.
        if (getIsClickNode(toy(), touch.location)) {
            setDropNode(&toy());
            onDropBegin(touch, "", false, true);
        }
        return true;
    }
    void onTouchMoved(const Touch& touch) override { onDropMove(touch); }
    void onTouchEnded(const Touch& touch) override {
        ++ended;
        onDropEnd(touch);
    }

private:
    void addThing(std::string_view name, int tag) {
        Sprite& thing = add(create<Sprite>("xingxing.png"));
        thing.setName(name);
        thing.setTag(tag);
        thing.setPosition(kToy);
    }
};

// A popup with some children in its body.
template <class Base>
class Popup : public Base {
public:
    explicit Popup(int children = 0) : children_(children) {}

protected:
    void onRun() override {
        // `this->` is needed here because the base depends on the template parameter, and its
        // members are not looked up otherwise.
        this->addGrayLayer();
        Node& body = this->addUI(create<Node>());
        for (int i = 0; i < children_; ++i) body.add(create<Node>());
    }
    bool onTouchBegan(const Touch& /*touch*/) override {
        // Marks the popup that got the touch; one that was passed over keeps `kNoTag`.
        this->setTag(1);
        return true;
    }

private:
    int children_;
};

class Views : public testing::Test {
protected:
    Views() {
        game.enter(SCENE_NONE);
        game.wait(0.5);
        QuibMainLayer::getInstance().addUINode(view);
    }

    Game game;
    // Declared after the game, so it is created when the game exists. The reference of its own
    // keeps the view alive for the tests even after it has left the layer.
    Ref<ToyView> view = create<ToyView>();
};

TEST_F(Views, HitsNeedAShownNodeAboveOpacityZero) {
    Node& toy = view->toy();
    const Vec2 edge{toy.box().right(), kToy.y};
    toy.setOpacity(OPACITY_ARMED);
    EXPECT_TRUE(QuibBaseView::getIsClickNode(toy, edge));
    // 100 is the full side of a square around the point, so it reaches 50 to either side: a point
    // 40 off the edge still hits, one 60 off does not.
    EXPECT_TRUE(QuibBaseView::getIsClickNodeRect(toy, edge + Vec2{40, 0}, 100));
    EXPECT_FALSE(QuibBaseView::getIsClickNodeRect(toy, edge + Vec2{60, 0}, 100));
    toy.setOpacity(OPACITY_INACTIVE);
    EXPECT_FALSE(QuibBaseView::getIsClickNode(toy, kToy));
    toy.setOpacity(OPACITY_DONE);
    // The toy itself stays visible; a hidden parent is enough to rule out a hit.
    view->setVisible(false);
    EXPECT_FALSE(QuibBaseView::getIsClickNode(toy, kToy));
    view->setVisible(true);
    toy.setScale(0);
    EXPECT_FALSE(QuibBaseView::getIsClickNodeRect(toy, kToy, 100));
}

TEST_F(Views, EffectsAreLimitedToOneEachHalfSecondAndNoneInPopups) {
    const auto popup = create<Popup<QuibUIView>>();
    runningScene().add(popup);
    for (int step = 1; step <= 90; ++step) {
        game.step();
        view->onPlayEffect(kClickSound);
        popup->onPlayEffect(kChimeSound);
        // Whole-number division: no sound up to step 29, the first at step 30, the second at 60
        // and the third at 90, though one is asked for at each step.
        ASSERT_EQ(game.sounds().count(kClickSound), step / 30);
    }
    EXPECT_EQ(game.sounds().count(kChimeSound), 0);
}

TEST_F(Views, WithinAScreenPriorityGoesBeforeTheDrawingOrder) {
    // `first` gets the touch although it lies in the background layer, and nothing is left for
    // `second` or for the fixture's view.
    Node& first = QuibBgLayer::getInstance().add(create<Popup<SUIView>>());
    Node& second = QuibMainLayer::getInstance().add(create<Popup<QuibUIView>>());
    game.tap(kToy);
    EXPECT_EQ(first.tag(), 1);
    EXPECT_EQ(second.tag(), kNoTag);
    EXPECT_EQ(view->begun, 0);
}

TEST_F(Views, APopupClosesOnceAndOnTime) {
    struct Case {
        ADD_UI_TYPE type;
        int children;
        int steps;
    };
    for (const Case& each :
         {Case{ADD_UI_SCALE, 0, 30}, Case{ADD_UI_CHILDREN, 4, 66}, Case{ADD_UI_CHILDREN, 1, 39}}) {
        const auto popup = create<Popup<QuibUIView>>(each.children);
        QuibUiLayer::getInstance().addSUINode(popup, each.type);
        game.wait(1.1);
        for (const Node* node : allNodes(*popup->getUINode())) EXPECT_EQ(node->scale(), 1);
        int callbacks = 0;
        // The second request comes while the first is under way and must neither start the closing
        // over nor add a callback.
        for (int asked = 0; asked < 2; ++asked)
            QuibBaseView::removeSUINode(*popup, each.type, [&] { ++callbacks; });
        game.step(each.steps - 1);
        EXPECT_EQ(callbacks, 0);
        game.step();
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(popup->isRemoved());
    }
}

TEST_F(Views, ARefusedDropFliesBackWhileOtherFingersWait) {
    game.press(kToy);
    game.move(kElsewhere);
    EXPECT_EQ(view->getDropingView()->position(), kElsewhere);
    EXPECT_FALSE(view->toy().isVisible() || view->shadow(1).isVisible());
    EXPECT_TRUE(view->shadow(2).isVisible());
    game.cancel();
    // A second finger on the toy's place during the flight back, which ends at the 17th step.
    // `begun` stays at 1, so the view did not hear of it.
    game.press(kToy, 1);
    game.step(16);
    EXPECT_FALSE(view->toy().isVisible());
    game.step();
    EXPECT_TRUE(view->toy().isVisible() && view->shadow(1).isVisible());
    EXPECT_EQ(view->begun, 1);
    EXPECT_TRUE(effects().children().empty());
}

TEST_F(Views, AnEarlierFingerCannotSteerOrEndADrag) {
    // The view claims this finger too, but the drag belongs to the one that picked up the toy.
    game.press(kElsewhere, 1);
    game.press(kToy);
    game.move({900, 100}, 1);
    game.release(1);
    EXPECT_EQ(view->getDropingView()->position(), kToy);
    EXPECT_EQ(view->ended, 0);
}

TEST_F(Views, AViewThatLeavesTakesItsCopyAlong) {
    for (const bool flyingBack : {false, true}) {
        const Weak<ToyView> leaving = QuibMainLayer::getInstance().add(create<ToyView>());
        game.press(kToy);
        if (flyingBack) game.release();
        ASSERT_TRUE(effects().hasDragCopy());
        // The copy lives among the effects and not below the view, so taking the view away does
        // not remove it by itself. This holds both for a drag in progress and for a flight back.
        leaving->remove();
        EXPECT_TRUE(effects().children().empty());
        game.wait(1);
    }
}

TEST_F(Views, ASceneChangeEndsTheDrag) {
    game.press(kToy);
    screens().changeScene(SCENE_NONE, true);
    // The drag ends with the call itself, before a step has run. The move and the release that
    // follow then find nothing to steer or drop.
    EXPECT_EQ(view->getDropNode(), nullptr);
    EXPECT_EQ(view->getDropingView(), nullptr);
    game.move(kElsewhere);
    game.release();
    game.wait(0.3);
    EXPECT_EQ(currentView(), nullptr);
}

}  // namespace
}  // namespace babbelwin
