#pragma once

#include <bitset>
#include <vector>

#include "levels/level5/trip_step.h"
#include "levels/level5/zu_zhuang_che_list_view.h"

namespace babbelwin {

// Building the car (zuzhuang che): first its pieces go onto their outlines, then the child chooses a body,
// wheels and a sticker.
class ZuZhuangCheView : public trip::StepView {
public:
    static inline Weak<ZuZhuangCheView> ZuZhuangCheViewInstance;

    // One for each piece: waiting at OPACITY_SILHOUETTE, filled at OPACITY_DONE.
    std::vector<Node*> silhouettes() const { return assembledCar().children(); }
    ZuZhuangCheListView& cheListView() const { return *cheListView_; }

protected:
    void onRun() override;
    void onItemLanded(const Landing& landing) override;

private:
    void onInitRoom() const;
    Node& assembledCar() const { return car().part("cheshen_"); }

    std::bitset<3> wanChengList_;  // finished: whether wheels, a body and a sticker have been chosen
    Weak<ZuZhuangCheListView> cheListView_;
};

}  // namespace babbelwin
