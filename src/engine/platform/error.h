#pragma once

#include <stdexcept>

namespace babbelwin {

// Something the game cannot go on without: a missing file or layout part, damaged art, no display.
// The game never catches it; the host prints its one line and ends.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace babbelwin
