/*
 * Checks, on a real layout in a running game, that only the first request for a smile has an
 * effect, and that this first one decides whether the halo and the laugh come with it.
 */
#include "levels/common/progress_group.h"

#include <gtest/gtest.h>

#include "autoplay/game.h"

namespace babbelwin {
namespace {

TEST(ProgressGroup, SmilesOnceAndLaughsIfItHasAHalo) {
    for (const bool laughs : {true, false}) {
        Game game;
        Node& layout = runningScene().add(create<Layout>("qiuqian.csb"));
        Node& group = layout.part("jindutiao");
        Node& halo = layout.part("guangquan");
        const Node& face = group.part("cg_xiaolian");
        const float faceX = face.x();
        halo.setVisible(false);
        EXPECT_EQ(showProgress(group, 40).percent(), 40);
        EXPECT_FALSE(isSmiling(group));

        // With this smile first, the two calls with a halo come too late to show it or to laugh.
        if (!laughs) showSmile(group, kUsualBarName);
        showSmile(group, halo);
        showSmile(group, halo);
        game.wait(1);
        EXPECT_TRUE(isSmiling(group));
        EXPECT_FALSE(group.part("cg_kulian").isVisible());
        // Moved once, by 100; a repeated smile would have made it 200.
        EXPECT_EQ(face.x(), faceX - 100);
        EXPECT_NEAR(face.scale(), 1.5, 0.05);
        EXPECT_EQ(halo.isVisible(), laughs);
        EXPECT_EQ(game.sounds().count("baobaoxiao.mp3"), laughs ? 1 : 0);
    }
}

}  // namespace
}  // namespace babbelwin
