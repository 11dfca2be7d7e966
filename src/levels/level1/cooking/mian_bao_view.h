#pragma once

#include "levels/level1/cooking/cooking_view.h"

namespace babbelwin {

// Toast with jam: two slices into the toaster, the toasts onto the plates, and a dip of jam for each.
class MianBaoView : public CookingView {
public:
    MianBaoView() : CookingView(FOOD_MIANBAO, "mianbao") {}

protected:
    void onInit() override { onInitMianBao(); }
    bool onTouchBegan(const Touch& touch) override;
    void onToolMoved(Node& tool, const Touch& touch) override;
    void onToolReleased(Node& tool, const Touch& touch) override;
    void onToolPlaced(Node& tool) override;

private:
    void onInitMianBao();
    bool areBothDone(std::string_view first, std::string_view second) const;
    Node* freePlaceAt(std::string_view first, std::string_view second, Vec2 point) const;

    void startToasting();
    void onToasted();
    void bringInJar();
    void openJar();

    void pickUpKnife(const Touch& touch);
    void moveKnife(const Touch& touch);
    void clearAway();
    void onEnd();
};

}  // namespace babbelwin
