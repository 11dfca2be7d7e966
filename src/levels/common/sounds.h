#pragma once

#include <string_view>

// The sounds that several levels play.
namespace babbelwin {

inline constexpr std::string_view kDropSound = "tuodongchenggong.mp3";  // the drag has succeeded
inline constexpr std::string_view kToolSound = "daojuchuxian.mp3";      // a tool or a prop appears

}  // namespace babbelwin
