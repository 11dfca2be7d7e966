#pragma once

#include "framework/views/base_view.h"

namespace babbelwin {

// The first screen. It leads to the title by itself.
class LogoView : public QuibBaseView {
protected:
    void onRun() override;
};

}  // namespace babbelwin
