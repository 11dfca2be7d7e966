#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// Presents a trophy that has just been won, before turning rays of light ("guang"), and then opens the
// trophy room. It lies on the effect layer and claims no touch.
class TrophyOpenView : public QuibBaseView {
protected:
    void onRun() override;

private:
    void onJiangBei();
    void present(Node& trophy);
};

}  // namespace babbelwin
