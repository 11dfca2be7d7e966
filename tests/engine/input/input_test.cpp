/*
 * Presses, drags and lifts fingers on a test bench and checks which touch listeners hear of it,
 * and in what order. Listeners built by `noting` append two characters a call to the shared
 * `notes`, and a test compares the whole string, so a missing, extra or misplaced call fails it.
 * Among siblings of equal z the one added last hears first, so the expected strings often run
 * against the order of the code. The last test does the same for the back key.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/bench.h"

namespace babbelwin {
namespace {

constexpr Vec2 kSomewhere{10, 10};
// A listener with a fixed priority hears before those without one, so the listener given this one
// is told before its neighbour "b".
constexpr int kListPriority = -1;

// Notes "a+" for a touch that listener "a" is offered, "a~" for a move, "a-" for an end, "a!" for a cancel.
class Touches : public testing::Test {
protected:
    // All four callbacks return true, but only the answer of `began` counts: it claims the touch,
    // and a listener that declines hears of no move or end.
    TouchListener noting(char name, bool swallows = false, std::optional<int> priority = {}) {
        const auto note = [this, name](char event) {
            return [this, name, event](const Touch&) {
                notes += {name, event};
                return true;
            };
        };
        return {note('+'), note('~'), note('-'), note('!'), priority, swallows};
    }

    static Node& addListening(Node& parent, TouchListener listener, int z = 0) {
        Node& node = parent.add(create<Node>(), z);
        node.listen(std::move(listener));
        return node;
    }

    std::string takeNotes() { return std::exchange(notes, {}); }

    // Members are built in the order they are declared, and `input` is taken from the bench, so
    // the bench has to come first.
    Bench bench;
    Node& scene = runningScene();
    Input& input = bench.engine().input();
    std::string notes;
};

// a, b and c go by priority (-4, -3, 5), whatever their z. Then d leads with z 1, and e, hidden or
// not, goes before g as the later sibling. Inside g, child f is in front, then comes g itself,
// then h at z -1. The 99 of f counts only within g, so f does not overtake d.
TEST_F(Touches, GoToFixedPrioritiesFirstThenFromTheTopDown) {
    addListening(scene, noting('c', false, 5), -9);
    addListening(scene, noting('d'), 1);
    Node& parent = addListening(scene, noting('g'));
    addListening(parent, noting('h'), -1);
    addListening(parent, noting('f'), 99);
    addListening(scene, noting('e')).setVisible(false);
    addListening(scene, noting('a', false, -4));
    addListening(scene, noting('b', false, -3));
    bench.press(kSomewhere);
    EXPECT_EQ(notes, "a+b+c+d+e+f+g+h+");
}

// y is offered the touch first but declines, so its swallowing stops nothing. a claims without
// swallowing, b claims and swallows, and x is never asked.
TEST_F(Touches, StopAtTheFirstThatClaimsAndSwallows) {
    addListening(scene, noting('x'));
    addListening(scene, noting('b', true));
    addListening(scene, noting('a'));
    TouchListener declining = noting('y', true);
    declining.began = [](const Touch&) { return false; };
    addListening(scene, declining);
    bench.drag(kSomewhere, {20, 20}, 1);
    EXPECT_EQ(notes, "a+b+a~b~a-b-");
}

// Finger 7 reports x as 1, 2 and 3 before the bench steps, and gets a single move with a delta of
// 3. That move still arrives although the finger has been lifted by then.
TEST_F(Touches, GiveEachFingerOneMoveAStep) {
    std::vector<Touch> moves;
    scene.listen({.began = [](const Touch&) { return true; },
                  .moved = [&](const Touch& touch) { moves.push_back(touch); }});
    bench.press({0, 0}, 7);
    bench.press({0, 100}, 8);
    for (const float x : {1.0F, 2.0F, 3.0F}) {
        input.touchMoved(7, {x, 0});
        input.touchMoved(8, {-x, 100});
    }
    input.touchEnded(7, {3, 0});
    bench.step(2);
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[0].id, 7);
    EXPECT_EQ(moves[0].delta(), (Vec2{3, 0}));
    EXPECT_EQ(moves[1].location, (Vec2{-3, 100}));
    EXPECT_EQ(moves[1].start, (Vec2{0, 100}));
}

// A move or release without a press is not heard. A second press of a finger that is still down
// cancels the first touch and begins another, and a release after the cancel adds nothing.
TEST_F(Touches, EndOnceEvenIfTheHostLosesOrRepeatsEvents) {
    scene.listen(noting('a'));
    bench.move(kSomewhere);
    bench.release();
    bench.press(kSomewhere);
    bench.press(kSomewhere);
    bench.cancel();
    bench.release();
    EXPECT_EQ(notes, "a+a!a+a!");
}

TEST_F(Touches, APausedNodeFinishesItsDragButTakesNoNewOne) {
    Node& node = addListening(scene, noting('a'));
    bench.press(kSomewhere);
    node.pause();
    bench.release();
    bench.tap(kSomewhere);
    EXPECT_EQ(takeNotes(), "a+a-");
    node.resume();
    bench.tap(kSomewhere);
    EXPECT_EQ(notes, "a+a-");
}

TEST_F(Touches, AListenerMayRemoveItselfAndOthersAndAddNewOnes) {
    addListening(scene, noting('b'));
    Node& removed = addListening(scene, noting('x'));
    Node& deafened = addListening(scene, noting('y'));
    Node& meddler = scene.add(create<Node>());
    TouchListener meddling = noting('z');
    // A string of 100 characters lives on the heap, so if `stopListening` destroyed the callback
    // while it runs, `text.back()` would read freed memory.
    meddling.began = [&, text = std::string(100, 'm')](const Touch&) {
        meddler.stopListening();
        meddler.remove();
        removed.remove();
        deafened.stopListening();
        addListening(scene, noting('a'));
        notes += text.back();  // the callback itself must still be there
        return true;
    };
    meddler.listen(meddling);
    bench.tap(kSomewhere);
    // The added "a" lies on top but is not offered the touch that was under way when it came. The
    // meddler claimed that touch, yet hears no end, as it no longer listens.
    EXPECT_EQ(takeNotes(), "mb+b-");
    bench.press(kSomewhere);
    EXPECT_EQ(notes, "a+b+");
}

// a swallowed the touch, so x was not offered it, and x does not inherit the finger once a is
// gone. The removed node hears no cancel either.
TEST_F(Touches, AFingerWhoseNodeHasGoneReachesNobody) {
    addListening(scene, noting('x'));
    Node& node = addListening(scene, noting('a', true));
    bench.press(kSomewhere);
    node.remove();
    bench.move({20, 20});
    bench.release();
    EXPECT_EQ(notes, "a+");
}

TEST_F(Touches, AWithdrawnFingerIsCancelledAtOnceAndHeardOfNoMore) {
    std::vector<bool> withdrawn;
    TouchListener listener = noting('a');
    listener.cancelled = [&](const Touch& touch) {
        notes += "a!";
        withdrawn.push_back(touch.withdrawn);
    };
    scene.listen(listener);
    bench.press(kSomewhere, 1);
    bench.press(kSomewhere, 2);
    input.withdrawFingers();
    // The notes are read before anything else happens on the bench, so both cancels must come from
    // within `withdrawFingers` itself.
    EXPECT_EQ(takeNotes(), "a+a+a!a!");
    bench.move({20, 20}, 1);
    bench.release(1);
    bench.release(2);
    bench.tap(kSomewhere);
    EXPECT_EQ(notes, "a+a-");
    EXPECT_EQ(withdrawn, (std::vector<bool>{true, true}));
}

// A button that changes the screen as it is pressed or let go withdraws every finger, its own too.
TEST_F(Touches, AListenerMayWithdrawTheFingersWhileItIsToldOfOne) {
    for (const bool onPress : {false, true}) {
        SCOPED_TRACE(onPress ? "as it is pressed" : "as it is let go");
        TouchListener first = noting('w', false, kListPriority);
        first.began = [&, onPress](const Touch& touch) {
            notes += "w+";
            if (onPress && touch.id == 2) input.withdrawFingers();
            return true;
        };
        first.ended = [&](const Touch& /*touch*/) {
            notes += "w-";
            input.withdrawFingers();
        };
        Node& withdrawer = addListening(scene, first);
        Node& other = addListening(scene, noting('b'));
        bench.press(kSomewhere, 1);
        if (!onPress) bench.press(kSomewhere, 2);
        takeNotes();
        if (onPress) {
            bench.press(kSomewhere, 2);
        } else {
            bench.release(2);
        }
        bench.release(1);
        bench.release(2);
        // On a press, finger 1 is cancelled at once (w!b!), while finger 2 is still offered to b
        // and only then cancelled (b+w!b!). On a release, b hears cancels only, as the fingers
        // were withdrawn before its turn. The releases just above add nothing.
        EXPECT_EQ(takeNotes(), onPress ? "w+w!b!b+w!b!" : "w-w!b!w!b!");
        withdrawer.remove();
        other.remove();
    }
}

class KeyNode : public Node {
public:
    explicit KeyNode(std::function<void()> onKey) : onKey_(std::move(onKey)) {}

private:
    void onKeyReleased(Key /*key*/) override { onKey_(); }
    std::function<void()> onKey_;
};

// The node added last hears first, so "a" runs while the two x nodes still wait their turn. The x
// it adds at z -1 lies behind "b", where a walk over the live children would still reach it.
TEST_F(Touches, TheBackKeySkipsNodesThatItAddsOrTakesOut) {
    const auto noteX = [this] { notes += 'x'; };
    scene.add(create<KeyNode>([this] { notes += 'b'; }));
    Node& removed = scene.add(create<KeyNode>(noteX));
    Node& dropped = scene.add(create<KeyNode>(noteX));
    scene.add(create<KeyNode>([&] {
        notes += 'a';
        removed.remove();
        dropped.detach();
        scene.add(create<KeyNode>(noteX), -1);
    }));
    bench.pressBack();
    EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace babbelwin
