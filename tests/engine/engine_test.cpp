#include "engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/actions/action.h"
#include "engine/actions/scheduler.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/error.h"
#include "support/bench.h"

namespace babbelwin {
namespace {

constexpr Vec2 kSomewhere{10, 10};
constexpr int kNewFingers = 4;  // enough to make the list of fingers move

// As a host that keeps the game moving behind a dialog of its own, opened from inside a step.
class StepsFromWithin : public testing::Test {
protected:
    void stepFromWithin() {
        try {
            bench.engine().step();
        } catch (const Error&) {
            ++refused;
        }
    }

    Bench bench;
    Node& scene = runningScene();
    Input& input = bench.engine().input();
    int refused = 0;
    std::string notes;
};

// As agreeing to the privacy notice does: it changes the scene, which stops the action that is playing.
TEST_F(StepsFromWithin, AreRefusedInAnActionThatEndsItself) {
    Node& actor = scene.add(create<Node>());
    actor.run(call([&] {
        actor.stopActions();
        stepFromWithin();
        notes += 'a';
    }));
    scene.add(create<Node>()).run(call([this] { notes += 'b'; }));
    bench.step();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(bench.engine().scheduler().steps(), 1);
    EXPECT_EQ(bench.engine().scheduler().jobCount(), 0);
}

TEST_F(StepsFromWithin, AreRefusedWhileAFingerIsFollowed) {
    int ends = 0;
    int begins = 0;
    scene.listen({.began =
                      [&](const Touch&) {
                          ++begins;
                          return true;
                      },
                  .ended =
                      [&](const Touch& touch) {
                          // Once, for the finger that tapped: a step let through would end it again.
                          if (++ends > 1 || touch.id != 0) return;
                          input.touchEnded(0, kSomewhere);
                          stepFromWithin();
                          for (int finger = 1; finger <= kNewFingers; ++finger)
                              input.touchBegan(finger, kSomewhere);
                          stepFromWithin();
                      }});
    bench.tap(kSomewhere);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(ends, 1);
    bench.step();
    EXPECT_EQ(begins, 1 + kNewFingers) << "what the host reported comes in the next step";
    for (int finger = 1; finger <= kNewFingers; ++finger) bench.release(finger);
    EXPECT_EQ(ends, 1 + kNewFingers);
}

// As the logo scene does, which calls the host when a launch finds that the parent has agreed before.
TEST_F(StepsFromWithin, AreRefusedInALaunch) {
    class SteppingApplication final : public Application {
    public:
        explicit SteppingApplication(std::function<void()> step) : step_(std::move(step)) {}
        GlAttributes glAttributes() const override { return {}; }
        bool onLaunch() override {
            step_();
            return true;
        }
        void onBackground() override {}
        void onForeground() override {}

    private:
        std::function<void()> step_;
    } application([this] { stepFromWithin(); });
    EXPECT_TRUE(bench.engine().launch(application));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(bench.engine().scheduler().steps(), 0);
    bench.step();
    EXPECT_EQ(bench.engine().scheduler().steps(), 1);
}

}  // namespace
}  // namespace babbelwin
