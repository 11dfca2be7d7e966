#pragma once

#include "levels/common/save_face_view.h"

namespace babbelwin {

// The car trip. It holds one step at a time: building the car, packing, driving, and the photo studio.
class Level5View : public SaveFaceView {
public:
    // Moves the trip on, when Next's wait is over.
    void onDecodeNext();

protected:
    void onRun() override { onAddZuZhuangChe(); }
    void onExit() override;

private:
    enum class Step { Map, Packing, Driving, Studio };

    void onAddZuZhuangChe();
    void onAddWuPin();
    void onAddKaiChe();
    void onAddShow();
    void beginStep(Step following);

    Step nextStep_ = Step::Map;
};

}  // namespace babbelwin
