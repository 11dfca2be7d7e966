/*
 * Puts a help button at the top right, and a centred popup over the screen when it is pressed. The
 * button claims only touches that hit it.
 */
#include "host/ke_fu.h"

#include "framework/game.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr float kButtonScale = 0.7F;

}  // namespace

void KeFuBtnView::onRun() {
    addUI(loadWideLayout("kefu/kefu_heng_btn.csb", ALIGN_RIGHT_TOP));
    part("kefu").setScale(kButtonScale);
}

bool KeFuBtnView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&part("kefu")}, touch.location));
    return getClickNode() != nullptr;
}

void KeFuBtnView::onTouchEnded(const Touch& /*touch*/) {
    QuibUiLayer::getInstance().addSUINode(create<KeFuView>(), ADD_UI_SCALE);
}

void KeFuView::onRun() {
    addGrayLayer();
    addUI(loadWideLayout("kefu/kefu_heng.csb", ALIGN_CENTER));
}

bool KeFuView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&part("close")}, touch.location));
    // Claims a miss too, to keep it from the screen below; the click node is then null and
    // onTouchEnded leaves the popup open.
    return true;
}

void KeFuView::onTouchEnded(const Touch& /*touch*/) {
    if (getClickNode() != nullptr) removeSUINode(*this, ADD_UI_SCALE);
}

}  // namespace babbelwin
