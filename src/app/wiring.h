#pragma once

namespace babbelwin {

// Tells the framework what to open for each scene and button.
void wireGame();

}  // namespace babbelwin
