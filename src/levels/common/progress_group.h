#pragma once

#include "engine/ui/progress_bar.h"

// A progress group is a layout part with a bar, "jindutiao" (progress bar), which holds the "LoadingBar",
// and with two faces, "cg_kulian" (crying face) and "cg_xiaolian" (smiling face).
namespace babbelwin {

inline constexpr float kFullBar = 100;

// Shows the group, with its bar at `percent`.
ProgressBar& showProgress(Node& group, float percent = 0);

bool isSmiling(const Node& group);
// The bar and the crying face give way to the smile, which laughs before a turning halo. Happens only once.
void showSmile(Node& group, Node& halo);

}  // namespace babbelwin
