#pragma once

#include "host/catalogue/catalogue_view.h"

namespace babbelwin {

// "You may like" (cai ni xihuan): popular apps, on a popup under which the current screen stands still.
class CaiNiXiHuanView : public CatalogueView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool getHttp() override;

private:
    void addIcon(int iconIndex);

    Weak<Node> spinner_;
};

}  // namespace babbelwin
