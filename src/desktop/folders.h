#pragma once

#include <filesystem>

// Where things are on a freedesktop system.
namespace babbelwin {

std::filesystem::path programFolder();
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace babbelwin
