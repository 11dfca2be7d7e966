#pragma once

#include <filesystem>

namespace babbelwin {

// Tells whether anything has listed a folder's names, as the system reports it to a watcher.
class FolderListings {
public:
    explicit FolderListings(const std::filesystem::path& folder);
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;
    ~FolderListings();

    // Since the watch began, or since the last call.
    bool anySince();

private:
    int watcher_ = -1;
};

}  // namespace babbelwin
