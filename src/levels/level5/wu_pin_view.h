#pragma once

#include <vector>

#include "levels/level5/trip_step.h"

namespace babbelwin {

// Packing (wupin: things): the notebook asks for eight items in turn, and the child drags each from the
// cabinet into the box.
class WuPinView : public trip::StepView {
public:
    // Draws the numbers of the items to ask for, all different.
    static std::vector<int> onRandWuPin();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Node& box() const { return part("kuang"); }
    Sprite& dropZone() const { return box().part<Sprite>("wupin_"); }
    Node& nextPlace() const { return box().partTagged(wupinIndex_); }
    // guizi: cabinet; bijiben: notebook
    Node& notebookSlot() const { return part("guizi/bijiben/flag"); }
    int wanted() const { return wupinList_.at(wupinIndex_); }

    void onInitWuPin() const;
    void bringBoxIn();
    // Shows the wanted item in the notebook.
    void addRandWuPin();
    bool accepts(const Node& item, Vec2 point) const;
    void pack();
    void onPacked();
    void finish() const;

    Vec2 kuangPos_;  // kuang: box. Where it stands once it has come in
    Vec2 wupinPos_;  // where in the box an item lands, before it hops to its place
    std::vector<int> wupinList_;
    bool isRandWuPin_ = true;  // the list has yet to be drawn
    int wupinIndex_ = 0;       // how many are packed
    bool isAsking_ = false;    // not while an item hops into its place, nor after the last
};

}  // namespace babbelwin
