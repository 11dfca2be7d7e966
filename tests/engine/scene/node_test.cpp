/*
 * Checks the tree of nodes: order and lookup of children, the change from local to window places,
 * and how long a node lives once it is removed. Most of the tests hang nodes under the running
 * scene; a removed node leaves the tree at once, but is destroyed no sooner than the bench steps,
 * which is why the counts of live nodes are compared after a step.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "support/bench.h"

namespace babbelwin {
namespace {

class Nodes : public testing::Test {
protected:
    static Node& addNamed(Node& parent, std::string_view name, int z = 0) {
        Node& node = parent.add(create<Node>(), z);
        node.setName(name);
        return node;
    }

    Bench bench;
    // Members are initialized in the order they are declared, so the bench is set up before the
    // running scene is asked for.
    Node& scene = runningScene();
};

// The hooks are set after creation and may stay empty; calling an empty std::function would throw,
// hence the checks.
struct Hooked : Node {
    void onEnter() override {
        if (entered) entered();
    }
    void onExit() override {
        if (exited) exited();
    }
    std::function<void()> entered;
    std::function<void()> exited;
};

TEST_F(Nodes, AreOrderedByZThenArrivalAndFoundByPath) {
    Node& high = addNamed(scene, "table", 1);
    Node& first = addNamed(scene, "table");
    Node& second = addNamed(scene, "table");
    Node& behind = addNamed(scene, "wall", -1);
    Node& cup = addNamed(first, "cup");
    cup.setTag(0);
    EXPECT_THAT(scene.children(), testing::ElementsAre(&behind, &first, &second, &high));
    // The "table" that arrived first has no cup, so the lookup must not end in failure there.
    EXPECT_EQ(scene.find("table/cup"), &cup);
    EXPECT_EQ(first.findByTag(0), &cup);
    // The cup is a grandchild of the scene, and a tag is looked up among direct children.
    EXPECT_EQ(scene.findByTag(0), nullptr);
    EXPECT_EQ(scene.findByTag(-1), nullptr);
    EXPECT_THAT([&] { scene.part("table/spoon"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("table/spoon")));
    EXPECT_EQ(&first.partTagged(0), &cup);
    EXPECT_THAT([&] { scene.partTagged(0); }, testing::ThrowsMessage<Error>(testing::HasSubstr("tagged 0")));
}

TEST_F(Nodes, ChildrenStartAtTheParentsCornerAndTurnClockwise) {
    Node& parent = addNamed(scene, "parent");
    parent.setSize({100, 40});
    parent.setAnchor(kMiddleAnchor);
    parent.setPosition({500, 300});
    parent.setScale(2);
    Node& child = addNamed(parent, "child");
    child.setSize({10, 10});
    // The corner lies half the scaled size from the anchor: 500 - 100 * 2 / 2 = 400 and 300 - 40 *
    // 2 / 2 = 260. The child's 10 also doubles, so it ends at x = 420.
    EXPECT_EQ(child.windowPosition(), (Vec2{400, 260}));
    EXPECT_TRUE(child.isUnder({419, 279}));
    EXPECT_FALSE(child.isUnder({421, 279}));

    parent.setRotation(90);
    // A clockwise quarter turn takes the offset (-100, -40) to (-40, 100), and 500 - 40, 300 + 100
    // is 460, 400.
    EXPECT_LT((child.windowPosition() - Vec2{460, 400}).length(), 0.01F);
    EXPECT_LT(child.toLocal({460, 400}).length(), 0.01F);
    EXPECT_NEAR(parent.box().size.height, 200, 0.01F);

    // A scale of 0 cannot be undone to get a local point, so nothing may count as under the node.
    parent.setScale(0);
    EXPECT_FALSE(parent.isUnder({500, 300}, 50));
    EXPECT_FALSE(child.isUnder({500, 300}, 50));
}

TEST_F(Nodes, WeakHandlesTurnNullAtOnceButTheNodeLastsTheStep) {
    const std::size_t before = Node::liveCount();
    Node& parent = addNamed(scene, "parent");
    Node& child = addNamed(parent, "child");
    const Weak<Node> weak = child;
    // The action holds the node that runs it. Unless removal drops the action, this ring keeps the
    // child alive and the last count fails.
    child.run(forever(call([self = child.shared_from_this()] {})));
    parent.remove();
    EXPECT_FALSE(weak);
    EXPECT_THROW(weak->name(), Error);
    EXPECT_EQ(child.name(), "child");
    bench.step();
    EXPECT_FALSE(weak);
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Nodes, ACountedHandleOutlivesTheParent) {
    const auto held = create<Node>();
    addNamed(scene, "parent").add(held);
    scene.removeChildren();
    bench.step();
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_FALSE(held->isInScene());
}

TEST_F(Nodes, MayChangeTheTreeWhileTheyEnterAndLeave) {
    const auto parent = create<Node>();
    auto& first = parent->add(create<Hooked>());
    auto& second = parent->add(create<Hooked>());
    int exits = 0;
    first.entered = [&] {
        second.remove();
        addNamed(*parent, "late");
    };
    second.entered = [] { ADD_FAILURE() << "a removed node entered the scene"; };
    first.exited = [&] {
        ++exits;
        // Both calls re-enter a removal that is under way; the exit must still be reported once.
        parent->removeChildren();
        parent->remove();
    };
    scene.add(parent);
    EXPECT_TRUE(parent->part("late").isInScene());
    parent->remove();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Nodes, MayRemoveOthersAsTheyAreDestroyed) {
    struct Owner : Node {
        ~Owner() override { owned->remove(); }
        Node* owned = &runningScene().add(create<Node>());
    };
    const std::size_t before = Node::liveCount();
    scene.add(create<Owner>()).remove();
    // The Owner's destructor removes another node in the midst of the first step's clearing, so
    // that one may need a second step to go.
    bench.step(2);
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Nodes, ASingletonCanBeReachedWhileItBuildsItsContent) {
    struct Stage : Node, Singleton<Stage> {
        // Runs inside the first getInstance(), which must hand out the node being built and not
        // start another.
        void onCreate() override { getInstance().setName("stage"); }
    };
    EXPECT_EQ(Stage::getInstance().name(), "stage");
}

}  // namespace
}  // namespace babbelwin
