#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/progress_bar.h"

// A progress group is a layout part with a bar, "jindutiao" (progress bar), which holds the "LoadingBar",
// and with two faces, "cg_kulian" (crying face) and "cg_xiaolian" (smiling face).
namespace babbelwin {

inline constexpr float kFullBar = 100;
inline constexpr std::string_view kUsualBarName = "jindutiao";

// Shows the group, with its bar at `percent`.
ProgressBar& showProgress(Node& group, float percent = 0, std::string_view barName = kUsualBarName);

bool isSmiling(const Node& group);
// The bar and the crying face give way to the smile, which moves to the middle and pulses. Happens only once.
void showSmile(Node& group, std::string_view barName, std::function<void()> onArrival = {});
// The same, and it laughs before a turning halo.
void showSmile(Node& group, Node& halo);

}  // namespace babbelwin
