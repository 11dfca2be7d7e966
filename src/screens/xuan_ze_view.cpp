/*
 * Lets touches switch between the two options until onAddOK makes the choice final. A touch stores
 * the option's tag in the game data and sets the option pulsing, and lifting the finger brings up
 * the Next button. onAddOK then reads the stored type to decide which option moves to the middle.
 */
#include "screens/xuan_ze_view.h"

#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr float kPulseScale = 1.1F;
constexpr float kExitSeconds = 0.5F;
constexpr float kExitDistance = 1000;

void makeWay(Node& chosen, Node& other, float distance) {
    other.run(moveBy(kExitSeconds, {distance, 0}, Ease::BackIn));
    chosen.run(moveTo(kExitSeconds, kDesignSize.middle(), Ease::BackIn));
}

}  // namespace

void XuanZeView::onRun() {
    addUIBg("xuanze_bj.csb");
    addUI(QuibReaderManager::getActionNodeFromStudio("xuanze_mm.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    XuanZeViewInstance = this;
}

bool XuanZeView::onTouchBegan(const Touch& touch) {
    if (!acceptTouches_) return false;
    const std::vector<Node*> options{&part("bb"), &part("bb2")};
    Node* chosen = firstHit(options, touch.location);
    if (chosen == nullptr) return false;

    setClickNode(chosen);
    gameData().setXuanZeType(chosen->tag());
    for (Node* option : options) {
        option->stopActions();
        // A stopped pulse can leave an option at a size in between, so the one not chosen goes
        // back to 1.
        if (option != chosen) option->setScale(1);
    }
    chosen->run(pulse(kPulseScale));
    return true;
}

void XuanZeView::onTouchEnded(const Touch& /*touch*/) {
    // A finger still down when onAddOK runs must not bring Next back.
    if (acceptTouches_ && !buttons().isNextVisible()) buttons().onNextVisible(true);
    setClickNode(nullptr);
}

void XuanZeView::onAddOK() {
    acceptTouches_ = false;
    part("mm").setVisible(false);
    if (gameData().getXuanZeType() == XUANZE_ONE_BABY) {
        makeWay(part("bb"), part("bb2"), kExitDistance);
    } else if (isTwins()) {
        makeWay(part("bb2"), part("bb"), -kExitDistance);
    }
}

}  // namespace babbelwin
