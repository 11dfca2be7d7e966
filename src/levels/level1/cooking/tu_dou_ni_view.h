#pragma once

#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin {

// Mashed potato: the potato is peeled, cut in four, put in the bowl and mashed.
class TuDouNiView : public CookingView {
public:
    TuDouNiView() : CookingView(FOOD_TUDOUNI, "tudouni") {}

protected:
    void onInit() override { onInitTuDouNi(); }
    bool onTouchBegan(const Touch& touch) override;
    void onToolMoved(Node& tool, const Touch& touch) override;
    void onToolReleased(Node& tool, const Touch& touch) override;
    void onToolPlaced(Node& tool) override;

private:
    void onInitTuDouNi();
    Node& potatoPart(std::string_view stem, int number) const;

    void peel(const Touch& touch);
    void swapPeelerForKnife();

    void pickUpKnife(const Touch& touch);
    void cut(const Touch& touch);
    void freePiece(int number);
    bool isCutUp() const;
    void swapKnifeForBowl();

    void dropPiece(const Touch& touch);
    void bringInMasher();
    void startMashing();
    void onMashed();
    void onEnd() { handBack(); }

    // Where the knife, the peeler, the potato, the bowl and the masher come to.
    Vec2 daoPos_;
    Vec2 guaPiDaoPos_;
    Vec2 xiaoTuDouPos_;
    Vec2 wanPos_;
    Vec2 saoZiPos_;
    bool canXiaoPi_ = true;  // xiaopi: to peel; false while a strip of peel falls
    bool isPeeled_ = false;  // the peeler has been sent away
};

}  // namespace babbelwin
