/*
 * Tests actions, ticks and posted tasks by moving the engine on by hand, sixty steps to the
 * second, so that times can be checked as exact numbers of steps. The fixture keeps one node in
 * the running scene and a string of notes. A test starts actions on the node, lets the bench step,
 * and then compares the node's values or the letters that callbacks have added, whose order is the
 * order in which they ran.
 */
#include "engine/actions/action.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/actions/scheduler.h"
#include "support/bench.h"

namespace babbelwin {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    // Counts the steps until the node has no actions left. The limit makes an action that never
    // ends fail its test instead of hanging it.
    int stepsTakenBy(const Action& action) {
        constexpr int kPatience = 10000;
        node.run(action);
        int steps = 0;
        for (; node.hasActions() && steps < kPatience; ++steps) bench.step();
        return steps;
    }

    // Must stay above the node, which is added to the running scene as soon as the fixture is
    // built.
    Bench bench;
    Node& node = runningScene().add(create<Node>());
    std::string notes;
};

TEST_F(Actions, TakeExactlyTheirTime) {
    // Even an action without length takes one step. 0.31 seconds are 18.6 steps and end in the
    // 19th. Parts in a row share their steps: twice 0.025 seconds are twice 1.5 steps, 3 in all,
    // where rounding each part up would give 4. In the same way 100 times 1.8 steps are 180 and
    // not 200.
    const std::vector<std::pair<Action, int>> cases = {
        {delay(0), 1},
        {delay(0.1F), 6},
        {delay(0.3F), 18},
        {delay(0.31F), 19},
        {delay(60), 3600},
        {sequence({}), 1},
        {sequence({delay(0.1F), note('a'), delay(0.2F), note('b')}), 18},
        {parallel({delay(0.5F), delay(0.2F)}), 30},
        {sequence({parallel({delay(0.01F), delay(0.025F)}), delay(0.025F)}), 3},
        {repeat(100, delay(0.03F)), 180},  // what is left of a step is not lost
        {repeat(0, delay(1)), 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(stepsTakenBy(cases[i].first), cases[i].second) << "case " << i;
    }
}

TEST_F(Actions, EndExactlyOnTheirTargets) {
    for (const Ease ease : {Ease::Linear, Ease::BackIn, Ease::BackOut}) {
        // Start values and targets that floats cannot hold exactly, so that adding up small
        // changes, or stopping a little short, would miss the exact comparison below.
        node.setPosition({1000.7F, -3.3F});
        node.setScale(3);
        node.setRotation(77.7F);
        stepsTakenBy(parallel(
            {moveTo(0.37F, {0.1F, 0.2F}, ease), scaleTo(0.11F, 0, ease), rotateTo(0.7F, 0.3F, ease)}));
        EXPECT_EQ(node.position(), (Vec2{0.1F, 0.2F}));
        EXPECT_EQ(node.scale(), 0);
        EXPECT_EQ(node.rotation(), 0.3F);
    }
    stepsTakenBy(jumpTo(0.33F, {5.1F, 6.1F}, 100, 3));
    EXPECT_EQ(node.position(), (Vec2{5.1F, 6.1F}));
}

TEST_F(Actions, AFadeReachesItsTargetOnlyAtItsEnd) {
    for (const int target : {250, 255, 0}) {
        node.run(fadeTo(1, target));
        // One step before the end. From 250 to 255 the value is then about 254.9, which must not
        // be rounded up to the target yet.
        bench.step(59);
        EXPECT_NE(node.opacity(), target);
        bench.step();
        EXPECT_EQ(node.opacity(), target);
    }
}

TEST_F(Actions, BackEasesLeaveTheStraightWay) {
    node.run(sequence({moveTo(1, {100, 0}, Ease::BackIn), moveTo(1, {200, 0}, Ease::BackOut)}));
    bench.wait(0.4);
    // BackIn first draws back behind its start at 0, and BackOut, 0.6 seconds into its own move,
    // is beyond its target of 200.
    EXPECT_LT(node.x(), -9);
    bench.wait(1.2);
    EXPECT_GT(node.x(), 209);
}

TEST_F(Actions, ReadTheirStartValueWhenTheyStartAndCanBeShared) {
    const Action twoHops = repeat(2, moveBy(0.5F, {10, 0}));
    Node& other = runningScene().add(create<Node>());
    node.run(twoHops);
    other.run(twoHops);
    // Moved after the action was started but before its first step, so the two hops lead from 100
    // to 120. The other node runs the same action from 0 to 20, so the nodes must not share any
    // progress.
    node.setX(100);
    bench.wait(1);
    EXPECT_EQ(node.x(), 120);
    EXPECT_EQ(other.x(), 20);
}

TEST_F(Actions, PlayInStartingOrderAndNeverInTheStepThatStartedThem) {
    // The inner callback is set while the first step is running, so it has to wait for the second.
    node.after(0, [this] { node.after(0, [this] { notes += 'c'; }); });
    runningScene().run(note('a'));
    node.run(note('b'));
    bench.step();
    EXPECT_EQ(notes, "ab");
    bench.step();
    EXPECT_EQ(notes, "abc");
}

TEST_F(Actions, AnEndlessRoundWithoutTimePlaysOnceAStep) {
    // A round that takes no time could repeat without end within a single step.
    node.run(forever(note('a')));
    node.startTick("every step", 0, [this] { notes += 'b'; });
    bench.step(3);
    EXPECT_EQ(notes, "ababab");
}

TEST_F(Actions, WaitWhileTheirNodeIsPausedOrOutOfTheScene) {
    Node& child = node.add(create<Node>());
    node.run(moveTo(1, {60, 0}));
    child.run(moveTo(2, {120, 0}));
    // Both nodes move 1 a step. The child goes on while its parent is paused, but not while the
    // two are out of the scene: of the 40 steps the node moves in 20 and the child in 30.
    bench.step(10);
    node.pause();
    bench.step(10);
    node.resume();
    // Keeps the node alive while it has no parent.
    const Ref<Node> held = node.detach();
    bench.step(10);
    runningScene().add(held);
    bench.step(10);
    EXPECT_FLOAT_EQ(node.x(), 20);
    EXPECT_FLOAT_EQ(child.x(), 30);
}

TEST_F(Actions, StopByTagAndLeaveTheTicks) {
    node.run(forever(note('a')), 0);
    node.run(forever(note('b')), -1);
    node.run(forever(note('c')));
    node.startTick("tick", 0, [this] { notes += 't'; });
    // Tag 0 must stop only the action that was given it, neither the one tagged -1 nor the one
    // without a tag. The first step then notes b, c and t, and after stopActions() the tick alone
    // adds the last t.
    node.stopAction(0);
    bench.step();
    node.stopActions();
    bench.step();
    EXPECT_EQ(notes, "bctt");
}

TEST_F(Actions, ACallbackMayEndItsOwnActionInAnyWay) {
    const std::vector<std::function<void(Node&)>> endings = {
        [](Node& actor) { actor.stopActions(); },      [](Node& actor) { actor.remove(); },
        [](Node& actor) { actor.parent()->remove(); }, [](Node& actor) { actor.parent()->removeChildren(); },
        [](Node& actor) { actor.detach(); },  // and with that destroys it
    };
    for (const auto& end : endings) {
        Node& actor = node.add(create<Node>()).add(create<Node>());
        // The string is too long to be kept inside its object in the usual libraries, so reading
        // it after the callback was destroyed would touch freed memory.
        const Action ending = call([&, text = std::string(100, 'a')] {
            end(actor);
            notes += text.back();  // the callback itself must still be there
        });
        // Once the callback has ended things, neither the rest of its sequence, nor its parallel
        // partner, nor the next action may run, so each of the five endings leaves a single a.
        actor.run(forever(parallel({sequence({ending, note('x')}), note('y')})));
        actor.run(note('z'));
        bench.step(2);
    }
    EXPECT_EQ(notes, "aaaaa");
    // Nothing may stay behind in the scheduler for nodes that are gone.
    EXPECT_EQ(bench.engine().scheduler().jobCount(), 0);
}

TEST_F(Actions, TicksKeepTimeAndMayReplaceOrStopThemselves) {
    std::vector<std::int64_t> steps;
    const auto noteStep = [&] { steps.push_back(bench.engine().scheduler().steps()); };
    node.startTick("tick", 0.05F, [&] {
        noteStep();
        if (steps.size() < 2) return;
        // Replaces the running tick under its own name at its second call. 0.05 seconds are 3
        // steps, so the calls come at 3 and 6, and the new tick comes 60 steps later, at 66, and
        // stops itself.
        node.startTick("tick", 1, [&] {
            node.stopTick("tick");
            noteStep();
        });
    });
    bench.wait(5);
    EXPECT_THAT(steps, ElementsAre(3, 6, 66));

    int ticks = 0;
    node.startTick("long", 0.05F, [&] { ++ticks; });
    // Long enough for small errors of time to add up: 600 seconds are 36000 steps, with a tick at
    // every third.
    bench.wait(600);
    EXPECT_EQ(ticks, 12000);
}

TEST_F(Actions, TasksFromOtherThreadsRunHereInTheirOrder) {
    constexpr int kTasksEach = 2000;
    const auto here = std::this_thread::get_id();
    std::vector<int> done(3);
    std::vector<std::jthread> threads;
    threads.reserve(done.size());
    for (int& count : done) {
        threads.emplace_back([&count, here] {
            for (int i = 0; i < kTasksEach; ++i) {
                postToEngineThread([&count, here, i] {
                    // Counts only a task that comes in its turn and on this thread, so one task
                    // out of order leaves the count short. The counters need no lock, because the
                    // tasks that change them run on this thread.
                    if (count == i && std::this_thread::get_id() == here) ++count;
                });
            }
        });
    }
    bench.step(1000);
    // Destroying the threads joins them, so by then all tasks are posted, and the step below runs
    // those that are left.
    threads.clear();
    bench.step();
    EXPECT_THAT(done, testing::Each(kTasksEach));
}

}  // namespace
}  // namespace babbelwin
