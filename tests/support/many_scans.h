#pragma once

#include <string>
#include <string_view>

namespace babbelwin {

// A flat grey progressive JPEG, `side` pixels wide and high (a multiple of 8), in `scans` scans: the first
// brings the mean of every block, and each of the others sends nothing. Each scan, however few its bytes,
// makes a decoder walk the whole picture again. `besides` goes into an application segment ahead of it all.
std::string progressiveJpeg(int side, int scans, std::string_view besides = "");

}  // namespace babbelwin
