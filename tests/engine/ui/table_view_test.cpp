/*
 * Drives a table of square cells with simulated touches and checks how far it scrolls and which
 * cells report a tap. The fixture is also the table's source: it hands out the cells and notes
 * touched indexes in taps. Tests call open for a loaded table in the running scene, then press,
 * move and wait through bench and compare taps and offsets. With ten cells a vertical table runs
 * from y -700 at its start to 0 at its end, so content moving up raises the offset.
 */
#include "engine/ui/table_view.h"

#include <gtest/gtest.h>

#include "engine/actions/scheduler.h"
#include "support/bench.h"

namespace babbelwin {
namespace {

// Cells of 100 by 100, in a view of 300 by 300 at the window's origin.
class TableViewTest : public testing::Test, public TableSource {
protected:
    int numberOfCellsInTableView() const override { return cells; }
    Size tableCellSizeForIndex(int /*index*/) const override { return {100, 100}; }
    Ref<Node> tableCellAtIndex(int index) override {
        auto cell = create<Node>();
        // Cell 0 is made anew on a reload but gets the same icon, so a test can follow one node
        // from table to table.
        if (index == 0) cell->add(firstIcon);
        return cell;
    }
    void tableCellTouched(int index) override { taps.push_back(index); }

    TableView& open(Axis axis = Axis::Vertical) {
        TableView& table = runningScene().add(create<TableView>(Size{300, 300}, axis, *this));
        // The lambdas refer to the table in the scene, not to the local name, so they can still
        // run after open has returned.
        table.listen({.began = [&](const Touch& touch) { return table.onTouchBegan(touch); },
                      .moved = [&](const Touch& touch) { table.onTouchMoved(touch); },
                      .ended = [&](const Touch& touch) { table.onTouchEnded(touch); },
                      .cancelled = [&](const Touch& touch) { table.onTouchCancelled(touch); }});
        table.reload();
        return table;
    }

    // Declared first, so it exists before the icon is created and is destroyed after the fixture
    // has let go of it.
    Bench bench;
    int cells = 10;
    Ref<Node> firstIcon = create<Node>();
    std::vector<int> taps;
};

TEST_F(TableViewTest, StartsAtTheTopLeftWhetherLongOrShort) {
    for (const int count : {10, 2}) {
        cells = count;
        // Ten cells are 1000 long in a view of 300, which leaves 700 out of sight; two cells are
        // 200 long and fit.
        const float hidden = count == 10 ? 700 : 0;
        TableView& column = open(Axis::Vertical);
        // The first cell spans y 200 to 300, so its lower left corner is at 200 even when two
        // cells leave room below.
        EXPECT_EQ(firstIcon->windowPosition(), (Vec2{0, 200}));
        EXPECT_EQ(column.offset(), column.startOffset());
        EXPECT_EQ(column.endOffset() - column.startOffset(), (Vec2{0, hidden}));

        TableView& row = open(Axis::Horizontal);
        EXPECT_EQ(firstIcon->windowPosition(), Vec2{});
        EXPECT_EQ(row.offset(), row.startOffset());
        EXPECT_EQ(row.endOffset() - row.startOffset(), (Vec2{-hidden, 0}));
    }
}

TEST_F(TableViewTest, TellsTapsFromOtherTouches) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        std::vector<int> taps;
    };
    // Cell 1 spans y 100 to 200. The wobble of 12 units ends over cell 0 and still taps cell 1,
    // while 40 units make a scroll that coming back does not undo. Sideways travel scrolls nothing
    // here, so it matters only whether the finger leaves the cell, which ends at x 100. The point
    // at y -50 falls on cell 3, below the view's edge.
    const std::vector<Case> cases{
        {"tap", {{50, 150}}, {1}},
        {"wobble over the cell's edge", {{50, 195}, {50, 207}}, {1}},
        {"across, within the cell", {{10, 150}, {90, 150}}, {1}},
        {"across, off the cell", {{50, 150}, {200, 150}}, {}},
        {"scroll and back", {{50, 150}, {50, 190}, {50, 150}}, {}},
        {"beside the cells", {{200, 150}}, {}},
        {"on a cell that is cut off", {{50, -50}}, {}},
    };
    TableView& table = open();
    for (const Case& one : cases) {
        taps.clear();
        // After a case that scrolled, the next one's coordinates would otherwise meet different
        // cells.
        table.setOffset(table.startOffset());
        bench.press(one.path.front());
        for (const Vec2 point : one.path) bench.move(point);
        bench.release();
        EXPECT_EQ(taps, one.taps) << one.name;
    }
}

TEST_F(TableViewTest, ACellDraggedOutSidewaysStaysTouchedUntilItIsForgotten) {
    TableView& table = open();
    bench.press({50, 50});
    bench.move({250, 55});
    EXPECT_EQ(table.touchedCell(), 2);
    table.forgetTouchedCell();
    bench.move({50, 50});
    bench.release();
    EXPECT_TRUE(taps.empty());
}

TEST_F(TableViewTest, HeedsOneFingerAndNoneWhileHidden) {
    TableView& table = open();
    bench.press({50, 250}, 1);
    // Handed straight to the table, so that its refusal of a second finger can be read from the
    // return value.
    EXPECT_FALSE(table.onTouchBegan({.id = 2, .location = {50, 50}, .previous = {}, .start = {}}));
    table.onTouchMoved({.id = 2, .location = {50, 150}, .previous = {}, .start = {}});
    table.onTouchEnded({.id = 2, .location = {50, 250}, .previous = {}, .start = {}});
    EXPECT_EQ(table.offset(), table.startOffset());
    bench.cancel(1);

    runningScene().setVisible(false);
    bench.tap({50, 150});
    runningScene().setVisible(true);
    bench.tap({50, 50});
    // The cancelled press on cell 0 and the tap on cell 1 under a hidden scene leave no trace, and
    // the table takes a new finger afterwards.
    EXPECT_EQ(taps, std::vector{2});
}

TEST_F(TableViewTest, FollowsTheFingerAndCoastsOnlyAfterAFling) {
    TableView& table = open();
    table.setScale(2);
    bench.press({50, 100});
    bench.move({50, 300});
    bench.wait(0.5);
    bench.release();
    bench.wait(1);
    // At scale 2 the finger's 200 units are 100 of the table's: -700 + 100 = -600. The half second
    // of holding still before the release keeps it from coasting.
    EXPECT_EQ(table.offset().y, -600);

    bench.drag({50, 100}, {50, 300});
    bench.wait(3);
    // The finger alone would bring it from -600 to -500; the rest is coasting.
    EXPECT_GT(table.offset().y, -400);
    // A table at rest must leave no job running in the scheduler.
    EXPECT_EQ(bench.engine().scheduler().jobCount(), 0);
}

TEST_F(TableViewTest, PassesItsEndsOnlyIfItBouncesAndThenSpringsBack) {
    TableView& table = open();
    for (const bool bounces : {true, false}) {
        table.setBounces(bounces);
        bench.drag({50, 280}, {50, 20});
        // Pulled down by 260 at its top end, the table either overshoots or stays put. The second
        // round relies on the first having sprung back to the start.
        EXPECT_EQ(table.offset().y < table.minOffset().y, bounces);
        bench.wait(3);
        EXPECT_EQ(table.offset(), table.startOffset());
    }
}

TEST_F(TableViewTest, ReloadingKeepsTheIconsAliveAndThePreviewScrollEndsExactly) {
    TableView& table = open();
    firstIcon->run(forever(rotateBy(1, 360)));
    table.reload();
    EXPECT_TRUE(firstIcon->hasActions());
    EXPECT_EQ(table.content().children().size(), 10);

    table.setOffset(table.endOffset());
    table.scrollTo(table.startOffset(), 0.5F);
    bench.wait(0.25);
    // Halfway in time is halfway between 0 and -700; the end must then be met without a rounding
    // error.
    EXPECT_NEAR(table.offset().y, -350, 1);
    bench.wait(0.25);
    EXPECT_EQ(table.offset(), table.startOffset());
}

}  // namespace
}  // namespace babbelwin
