/*
 * Plays the car-building step with simulated touches and checks when a piece snaps into its
 * outline, when the part icons appear and when the next button may show. A run places pieces until
 * none is left, then picks an icon from three groups: body, wheels and decoration. The last two
 * tests carry a touch over the change to the packing step, where a leftover drag or tap must have
 * no effect.
 */
#include "trip_fixture.h"

namespace babbelwin::trip {
namespace {

class Assembly : public TripTest<ZuZhuangCheView> {
protected:
    void placeAllPieces() {
        // The work is done in the condition: placePiece must return false once nothing is left to
        // place, or the loop never ends.
        while (placePiece(player)) {
        }
    }

    void choose(std::string_view button, int number) {
        player.tap(findIcon(player, button, number));
        player.wait(0.7);
    }

    void finishCar() {
        placeAllPieces();
        for (const std::string_view button : {"cheshen_", "luntai", "zhuangshi"}) choose(button, 2);
    }
};

TEST_F(Assembly, APieceFitsOnlyItsOwnOutline) {
    Node& boot = *tray().findByTag(1);
    const Node& windscreen = *view().part("che/cheshen_").findByTag(4);
    player.press(middleOf(boot));
    player.moveOnce(middleOf(windscreen));
    player.release();
    player.wait(0.4);

    EXPECT_TRUE(boot.isVisible());
    for (const Node* outline : view().silhouettes()) EXPECT_EQ(outline->opacity(), OPACITY_SILHOUETTE);
}

TEST_F(Assembly, TheButtonsComeWhenTheLastPieceIsLetGo) {
    const std::vector<Node*> pieces = tray().childrenNamed("cheshen");
    // Starting at 1 leaves one piece over: with 6 pieces the loop places 5. The lines below take
    // the last piece and the last outline as a pair, so placePiece has to leave these two for the
    // end.
    for (std::size_t i = 1; i < pieces.size(); ++i) ASSERT_TRUE(placePiece(player));
    const Node& lastOutline = *view().silhouettes().back();
    player.press(middleOf(*pieces.back()));
    player.moveTo(middleOf(lastOutline));
    EXPECT_EQ(lastOutline.opacity(), OPACITY_DONE);
    EXPECT_FALSE(tray().part("luntai").isVisible());

    player.release();
    EXPECT_TRUE(tray().part("luntai").isVisible());
    EXPECT_FALSE(effects().hasDragCopy());
}

TEST_F(Assembly, TheFirstPartDrawsTheWholeCarAndIconZeroDoesNotCount) {
    placeAllPieces();
    choose("cheshen_", 3);
    EXPECT_EQ(view().part("che/cheshen_").opacity(), OPACITY_ARMED);
    EXPECT_EQ(pictureIn("cheshen"), "cg_5/cg_che/cg_cheshen3.png");
    EXPECT_EQ(pictureIn("chelun"), "cg_5/cg_che/cg_chelun1.png");

    choose("zhuangshi", 1);
    // The other two groups are already chosen here, so the next button can stay hidden only
    // because wheel icon 0 is not counted.
    choose("luntai", 0);
    EXPECT_FALSE(buttons().isNextVisible());
    choose("luntai", 1);
    EXPECT_TRUE(buttons().isNextVisible());
}

TEST_F(Assembly, PartsChosenAfterNextNeitherShowItAgainNorReachTheNextStep) {
    finishCar();
    const Vec2 icon = findIcon(player, "cheshen_", 3);
    player.tap(buttons().button("next"));
    player.wait(0.6);
    player.tap(icon);
    player.wait(1.5);
    EXPECT_EQ(pictureIn("cheshen"), "cg_5/cg_che/cg_cheshen3.png");
    EXPECT_FALSE(buttons().isNextVisible());

    player.tap(icon);  // still in flight when its step goes
    player.wait(1);
    EXPECT_NE(currentStep<WuPinView>(), nullptr);
    EXPECT_FALSE(buttons().isNextVisible());
}

TEST_F(Assembly, AnIconHeldAcrossTheChangeOfStepBlocksNothing) {
    finishCar();
    const Vec2 icon = findIcon(player, "luntai", 3);
    player.tap(buttons().button("next"));
    player.wait(0.6);
    player.press(icon);
    player.moveTo({windowSize().middle().x, icon.y});
    // Without a drag under way at this point, the checks after the release would pass and prove
    // nothing.
    ASSERT_TRUE(effects().hasDragCopy());
    player.wait(2);
    player.release();

    EXPECT_NE(currentStep<WuPinView>(), nullptr);
    EXPECT_FALSE(effects().hasDragCopy());
}

}  // namespace
}  // namespace babbelwin::trip
