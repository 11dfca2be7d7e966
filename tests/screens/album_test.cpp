/*
 * Opens the card album over the map with a chosen number of cards collected and checks pictures,
 * sparkles and taps. Collected cards are flags in the store, written before the game starts. A
 * tapped card grows over a veil and has to shrink again before the album can be closed.
 */
#include "engine/render/texture.h"
#include "screens/collection_view.h"
#include "screens/screen_fixture.h"

namespace babbelwin {
namespace {

class Album : public ScreenFixture {
protected:
    // Over the map, with the first `collected` cards collected.
    void open(int collected) {
        for (int id = 1; id <= collected; ++id)
            options.store->setBool(numbered("collection", id, "_open"), true);
        start(SCENE_MAP);
        game->wait(0.5);
        tap(buttons().button("collect"));
        album = findInScene<CollectionView>();
        game->sounds().forgetPlayed();
    }

    Sprite& card(int id) const { return album->getUINode()->findByTag(id)->as<Sprite>(); }
    Node* enlarged() const { return album->getUINode()->find("selectView"); }

    Weak<CollectionView> album;
};

TEST_F(Album, CollectedCardsShowTheirPicturesAndUpToTwoSparkle) {
    // open() sets flags and clears none, so the counts must rise from round to round.
    for (const int collected : {0, 1, 2, 3, 12}) {
        open(collected);
        int sparkles = 0;
        for (int id = 1; id <= 12; ++id) {
            const int own = static_cast<int>(card(id).children().size());
            EXPECT_EQ(card(id).texture()->file(),
                      numbered("collect/card_", id <= collected ? id : 0, ".png"));
            // With one or two cards collected, no card may carry more than one sparkle, so two
            // cards get one each. From three on, both sparkles may sit on the same card.
            EXPECT_LE(own, id > collected ? 0 : collected <= 2 ? 1 : 2);
            sparkles += own;
        }
        EXPECT_EQ(sparkles, std::min(collected, 2));
    }
}

TEST_F(Album, ACardBackAnswersNothingAndHidesTheMapBelow) {
    open(0);
    for (int id = 1; id <= 12; ++id) tap(card(id));
    game->wait(10);
    EXPECT_EQ(enlarged(), nullptr);
    EXPECT_TRUE(game->sounds().played().empty());
    EXPECT_EQ(scene(), SCENE_MAP);
}

TEST_F(Album, AnEnlargedCardMustShrinkBeforeTheAlbumCloses) {
    options.size = {936, 432};
    open(2);
    tap(card(2));
    game->wait(0.5 + kMargin);
    ASSERT_NE(enlarged(), nullptr);
    EXPECT_EQ(enlarged()->position(), (Vec2{340, 440}));
    EXPECT_FALSE(card(2).isVisible());
    const Rect veil = album->part("huiceng").windowBox();
    EXPECT_TRUE(veil.contains({0, 0}) && veil.contains({936, 432})) << "even a small window is veiled whole";

    tap(album->part("close"));
    game->wait(0.3);
    // This tap comes while the enlarged card is still shrinking and must not enlarge card 1 in its
    // place.
    tap(card(1));
    game->wait(0.2);
    ASSERT_TRUE(album);
    EXPECT_EQ(enlarged(), nullptr);
    EXPECT_EQ(album->getUINode()->find("huiceng"), nullptr);
    EXPECT_TRUE(card(2).isVisible());

    tap(album->part("close"));
    // The album is held weakly, so it tests false once the view is destroyed.
    EXPECT_FALSE(album);
}

}  // namespace
}  // namespace babbelwin
