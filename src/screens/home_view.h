#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The title screen (kaichang: opening), with the twins on their seesaw (qiaoqiaoban).
class HomeView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addHostWidgets();
    void placeCommonButton();
    void addNotice();

    void onTitleStart();
    void dropTitle();
    // The start button's endless pulse.
    void Action();
    void onStart();

    float startScale_ = 1;
};

}  // namespace babbelwin
