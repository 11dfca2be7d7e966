#pragma once

#include <functional>

#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin {

// Sponge cake: an egg (jidan) and salt (yan) are mixed to batter, which is poured into the mould and baked.
class JiDanGaoView : public CookingView {
public:
    JiDanGaoView() : CookingView(FOOD_DANGAO, "jidangao") {}

protected:
    void onInit() override { onInitJiDanGao(); }
    bool onTouchBegan(const Touch& touch) override;
    void onToolMoved(Node& tool, const Touch& touch) override;
    void onToolReleased(Node& tool, const Touch& touch) override;
    void onToolPlaced(Node& tool) override;

private:
    void onInitJiDanGao();
    bool touchIngredients(const Touch& touch);
    bool touchOven(const Touch& touch);

    // ji_dan_gao_batter.cpp
    void bringIn(Node& tool, Vec2 home, float wait, std::function<void()> onReady);
    void addEgg();
    void crackEgg();
    void onYolkLanded();
    void shakeSalt();
    void sprinkle();
    void onSalted();
    void pickUpMixer(const Touch& touch);
    void startMixing();
    void onMixed();
    void setBatterShown(bool shown);
    void pour();

    // ji_dan_gao_baking.cpp
    void addOven();
    void setDoorOpen(bool open);
    void openDoor(const Node& hintFrom, const Node& hintTo);
    void shutDoor();
    void putMouldIn();
    void bake();
    void onBaked();
    void takeCakeOut(const Touch& touch);
    void onEnd();

    Weak<Node> jiaoBanJiNode_;  // the mixer while it runs
    // Where the egg, the mixer and the salt shaker come to.
    Vec2 jiDanPos_;
    Vec2 jiaoBanJiPos_;
    Vec2 yanPingPos_;
};

}  // namespace babbelwin
