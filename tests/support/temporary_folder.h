#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace babbelwin {

// A new, empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    // Makes the folders on the way, and returns the file's whole path.
    std::filesystem::path write(std::string_view file, std::string_view bytes) const;
    std::string read(std::string_view file) const;

private:
    std::filesystem::path path_;
};

}  // namespace babbelwin
