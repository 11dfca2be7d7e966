#include "levels/level5/zu_zhuang_che_view.h"

#include "framework/game.h"
#include "levels/level5/zu_zhuang_che_tool_view.h"

namespace babbelwin {

void ZuZhuangCheView::onRun() {
    addBackground(trip::kIndoors);
    addLiveLayout("zuzhuangche.csb");
    showBabies(*getUINode());
    add(create<ZuZhuangCheToolView>());
    cheListView_ = add(create<ZuZhuangCheListView>());
    cheListView_->setVisible(false);
    ZuZhuangCheViewInstance = this;
    onInitRoom();
}

void ZuZhuangCheView::onInitRoom() const {
    for (Node* silhouette : silhouettes()) silhouette->setOpacity(OPACITY_SILHOUETTE);
}

void ZuZhuangCheView::onItemLanded(const Landing& landing) {
    if (assembledCar().opacity() == OPACITY_DONE) {
        assembledCar().setOpacity(OPACITY_ARMED);
        drawCar();
    }
    QuibEffectManager::addDressUpPar(landing.slot);
    // Only the landing that completes the car shows Next: a later one may come while Next is under way.
    if (wanChengList_.all()) return;
    wanChengList_.set(landing.category);
    if (wanChengList_.all()) buttons().onNextVisible(true);
}

}  // namespace babbelwin
