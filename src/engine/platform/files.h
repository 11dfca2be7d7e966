#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace babbelwin {

// The file's bytes, or the first `limit` of them. An Error names a file that cannot be read.
std::string readFile(const std::filesystem::path& path,
                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// Writes beside the file, syncs and renames, so that a crash leaves the old file or the new one.
[[nodiscard]] bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace babbelwin
