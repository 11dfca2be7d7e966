#pragma once

#include "host/catalogue/catalogue_view.h"

namespace babbelwin {

// The teaser: one new app and two popular ones, around the title screen's more-games button.
class AddMoreView : public CatalogueView {
public:
    // Pops out from behind the button.
    void play_anim();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool getHttp() override;

private:
    // Whether a window point is less than half of `size` away from a shown node, in its parent's space.
    static bool getIsClickNodeCircle(const Node& node, Vec2 point, float size);

    void addPopularIcon(int iconIndex);
    void addIcon(int iconIndex, const PromotedList& list, int suiJiShu);
    // After the cell of that index: the next cell, or the wiggle once the last is filled.
    void addNextIcon(int iconIndex);
    void wiggle() const;
    Node& labelOf(const Node& cell) const;
    Node* cellAt(Vec2 point) const;
};

}  // namespace babbelwin
