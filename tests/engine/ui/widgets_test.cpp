/*
 * Checks menus by touch and the other widgets by pixel colour. MenuTest stacks items on one spot,
 * and each adds its letter to fired, so the string tells which items fired and in what order. The
 * remaining tests place a widget in the running scene and read the red channel on both sides of an
 * expected edge.
 */
#include "engine/ui/menu.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "support/white_square.h"

namespace babbelwin {
namespace {

using WidgetsTest = WhiteSquareTest;

class MenuTest : public WhiteSquareTest {
protected:
    static constexpr Vec2 kOnItem{50, 50};

    MenuItem& addItem(char name) {
        MenuItem& item = menu.add(create<MenuItem>(kSquare, [this, name] { fired += name; }));
        item.setPosition(kOnItem);
        return item;
    }

    Menu& menu = runningScene().add(create<Menu>());
    std::string fired;
};

TEST_F(MenuTest, FiresTheTopmostShownItem) {
    addItem('a');
    MenuItem& top = addItem('b');
    bench.tap(kOnItem);
    top.setVisible(false);
    bench.tap(kOnItem);
    menu.setVisible(false);
    bench.tap(kOnItem);
    // The first tap goes to b, which lies on top; with b hidden, a gets the second; with the menu
    // hidden, the third fires nothing.
    EXPECT_EQ(fired, "ba");
}

TEST_F(MenuTest, FiresOnlyForAFingerThatStaysOnAShownItem) {
    MenuItem& item = addItem('a');
    // Four gestures that must not fire: leaving the item, entering it from outside, a cancelled
    // press, and an item hidden before the release.
    bench.drag(kOnItem, {150, 150});
    bench.drag({150, 150}, kOnItem);
    bench.press(kOnItem);
    bench.cancel();
    bench.press(kOnItem);
    item.setVisible(false);
    bench.release();
    EXPECT_EQ(fired, "");

    item.setVisible(true);
    bench.press(kOnItem, 1);
    bench.press(kOnItem, 2);
    // The second finger came while the first held the item, so its release does nothing, and the
    // first can still fire.
    bench.release(2);
    EXPECT_EQ(fired, "");
    bench.release(1);
    EXPECT_EQ(fired, "a");
}

TEST_F(WidgetsTest, AProgressBarFillsFromTheLeft) {
    ProgressBar& bar = runningScene().add(create<ProgressBar>(kSquare));
    bar.setPosition({100, 100});
    bar.setPercent(30);
    // At 30 percent the edge of the filling must fall between x 78 and 82.
    EXPECT_EQ(redAt({78, 100}), 255);
    EXPECT_EQ(redAt({82, 100}), 0);
    bar.setPercent(110);
    EXPECT_EQ(bar.percent(), 100);
    bar.setPercent(-5);
    EXPECT_EQ(bar.percent(), 0);
}

TEST_F(WidgetsTest, AScrollViewCutsItsContentOff) {
    ScrollView& view = runningScene().add(create<ScrollView>(Size{20, 20}, Axis::Vertical));
    view.setPosition({100, 100});
    view.setScale(2);
    view.content().add(create<Sprite>(kSquare));
    // At scale 2 the view reaches from 100 to 140 on both axes. A cut that ignored the scale would
    // end at 120 and leave 138 black.
    EXPECT_EQ(redAt({138, 138}), 255);
    EXPECT_EQ(redAt({138, 142}), 0);
    EXPECT_EQ(redAt({98, 102}), 0);
}

}  // namespace
}  // namespace babbelwin
