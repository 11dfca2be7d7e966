#pragma once

#include <vector>

#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin {

// Fruit juice: the three fruits (shuiguo) on the recipe card go into the juicer (zhazhiji).
//
// A fruit is a number from 1 to 9: the tag of that fruit on the rack, of its slot in the juicer, and of its
// picture and its tick on the card.
class GuoZhiView : public CookingView {
public:
    GuoZhiView() : CookingView(FOOD_GUOZHI, "guozhi") {}

protected:
    void onInit() override { onInitGuoZhi(); }
    bool onTouchBegan(const Touch& touch) override;
    void onToolMoved(Node& tool, const Touch& touch) override;
    void onToolReleased(Node& tool, const Touch& touch) override;

private:
    void onInitGuoZhi();
    static std::vector<int> addRandShuiGuo();
    void addShuiGuo();
    bool isInRecipe(int fruit) const;

    void setLidOpen(bool open);
    void closeLid();
    void putIn(Node& slot);
    void startJuicer();
    void onJuiced();
    void onEnd();

    Weak<Node> zhaZhiJiNode_;       // the juicer while it runs
    int shuiGuoCount_ = 0;          // fruits in the juicer
    std::vector<int> shuiGuoList_;  // the recipe
    bool canTouch_ = true;
};

}  // namespace babbelwin
