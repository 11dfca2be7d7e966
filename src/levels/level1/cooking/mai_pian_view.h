#pragma once

#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin {

// Oatmeal: flakes and milk are poured into the bowl, and the blender stirs them.
class MaiPianView : public CookingView {
public:
    MaiPianView() : CookingView(FOOD_MAIPIAN, "maipian") {}

protected:
    void onInit() override { onInitMaiPian(); }
    bool onTouchBegan(const Touch& touch) override;
    void onToolMoved(Node& tool, const Touch& touch) override;
    void onToolPlaced(Node& tool) override;

private:
    struct Pour;
    static const Pour kFlakes;
    static const Pour kMilk;

    void onInitMaiPian();
    void addMaiPian();
    void addNiuNai();     // niunai: milk
    void addJiaoBanJi();  // jiaobanji: blender, mixer

    void startPouring(const Pour& pour);
    void onPoured(const Pour& pour);
    void startBlending();
    void onBlended();
    void onEnd() { handBack(); }

    Weak<Node> jiaoBanJiNode_;  // the blender while it runs
};

}  // namespace babbelwin
