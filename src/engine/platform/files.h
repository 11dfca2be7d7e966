#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace babbelwin {

// The file's bytes, or the first `limit` of them. An Error names a file that cannot be read.
std::string readFile(const std::filesystem::path& path,
                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// A file that comes from outside and is read whole: only an ordinary one, and only up to a size.
struct SmallFile {
    std::optional<std::string> bytes;
    // Why there are no bytes, such as "is not an ordinary file"; empty if there is no file at all.
    std::string trouble;
};

// Waits for nothing, as a pipe or a device would, and reads at most one byte more than `limit`.
SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit);

// What became of a write: true if it worked, else the system's reason.
struct Written {
    std::error_code failure;
    explicit operator bool() const { return !failure; }
};

// Whether a write may take the place of a file that is there.
enum class Existing { Replace, Keep };

// Writes beside the file, syncs and renames, so that a crash leaves the old file or the new one. The file
// beside it is made new, with a name of its own: never through a link, nor over a file that was there. With
// Keep, a path that is taken fails with std::errc::file_exists and keeps what it holds. The first write of a
// process of files of one kind into a folder first removes the files beside such files that a process which
// has since ended left, as a game killed in the middle of a write does; those of a process that runs stay.
[[nodiscard]] Written writeFileWhole(const std::filesystem::path& path, std::string_view bytes,
                                     Existing existing = Existing::Replace);

// Makes the folder and those above it that are missing. Empty once they are there, else why they are not:
// where a link leads to a folder that is missing, as on a stick that is not plugged in, that link and where
// it leads.
std::string makeFolders(const std::filesystem::path& folder);

// Renames the file to the first of "<path><suffix>", "<path><suffix>-2", ... that is free, never over
// another.
struct SetAside {
    std::filesystem::path path;
    std::error_code failure;
};
SetAside setAside(const std::filesystem::path& path, std::string_view suffix);

// What a folder is on the disk, so that one put in its place later can be told from it.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// Nothing where there is no folder to be found.
std::optional<FolderIdentity> identityOf(const std::filesystem::path& folder);

// Keeps a folder while it lives: another claim on it, from this process or another, is refused. Where the
// file system has no locks, every claim is given it.
class FolderClaim {
public:
    explicit FolderClaim(const std::filesystem::path& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    // Empty if the folder is this process's; std::errc::operation_would_block if another one has it.
    const std::error_code& failure() const { return failure_; }
    // Whether the folder at that path is still the one claimed, and not one that was put in its place.
    bool holds(const std::filesystem::path& folder) const;

private:
    int folder_ = -1;
    std::error_code failure_;
};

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
