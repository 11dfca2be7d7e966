#pragma once

#include "framework/views/drop_view.h"

namespace babbelwin {

// The base of the views of levels 2 to 6.
class SaveFaceView : public QuibDropView {};

}  // namespace babbelwin
