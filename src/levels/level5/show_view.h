#pragma once

#include "levels/level5/trip_step.h"

namespace babbelwin {

// The photo studio. A tap turns the car round; the rest is done with the tools.
class ShowView : public trip::StepView {
public:
    // Puts up the prop with this tag in place of any other.
    void showProp(int tag) const;
    // Back to its place and size, facing right.
    void resetCar() const;

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Node& props() const { return part("lizhi"); }  // lizhi: particles

    Vec2 touchBegin_;
};

}  // namespace babbelwin
