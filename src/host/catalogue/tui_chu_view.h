#pragma once

#include "host/catalogue/catalogue_view.h"

namespace babbelwin {

// The exit (tuichu) dialog, which the back key opens over any screen.
class TuiChuView : public CatalogueView {
protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    std::optional<int> touchPriority() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool getHttp() override;

private:
    void addSpinners();
    void addIcon(int iconIndex);
    Node* cellAt(Vec2 point) const;
};

}  // namespace babbelwin
