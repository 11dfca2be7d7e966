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

// A file's bytes, of which only those that are looked at are ever read. An Error if it cannot be opened.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace babbelwin
