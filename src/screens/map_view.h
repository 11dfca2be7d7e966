#pragma once

#include <vector>

#include "framework/views/base_view.h"

namespace babbelwin {

// The level map (ditu). The avatar ("role") walks along the path's dots ("lujing") to a step, which is
// picked by its picture or by its number ("shuzi"), or to the cup ("jiangbei").
// The click node is never cleared: there is one pick a visit.
class MapView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void placeRole();
    // The avatar's idle hop.
    void addCurrentMap();

    std::vector<Vec2> dotsForward(int from, int to) const;
    std::vector<Vec2> dotsBack(int from, int to) const;
    void walk(const std::vector<Vec2>& dots);
    void onArrived();
    void onSeleteScene();
    void openPicked() const;
};

}  // namespace babbelwin
