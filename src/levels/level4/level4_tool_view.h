#pragma once

#include "levels/common/save_face_view.h"

namespace babbelwin {

// The tray at the bottom, with a button for each category.
class Level4ToolView : public SaveFaceView {
public:
    static inline Weak<Level4ToolView> Level4ToolViewInstance;

    // It waits below the window until then.
    void bringIn();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace babbelwin
