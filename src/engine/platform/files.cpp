#include "engine/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/platform/error.h"

namespace babbelwin {
namespace {

// What a draft's name has between the file's name and "<process id>-<number>".
constexpr std::string_view kDraftMark = ".new-";
// Tries at a new name for the file beside the one written, each of which may be taken by a file or a link.
constexpr int kDraftNames = 16;
// Names tried for a file that is set aside: "<suffix>", "<suffix>-2" and so on.
constexpr int kSetAsideNames = 100;
// What the user's umask leaves of it, as for any new file.
constexpr mode_t kNewFileMode = 0666;
// Links followed to where a chain of them ends, as many as the system follows itself.
constexpr int kLinksFollowed = 40;

std::error_code lastFailure() {
    return {errno, std::generic_category()};
}

std::string folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path().string() : ".";
}

// A folder's name for the system: the working folder for an empty path.
const char* nameOf(const std::filesystem::path& folder) {
    return folder.empty() ? "." : folder.c_str();
}

// Made here, so never a link nor a file that someone else put there. Another game's draft has another name.
int openDraft(const std::filesystem::path& path, std::string& draft) {
    static std::atomic<unsigned> drafts = 0;
    for (int attempt = 0; attempt < kDraftNames; ++attempt) {
        draft = path.string() + std::string(kDraftMark) + std::to_string(getpid()) + "-" +
                std::to_string(drafts++);
        const int file =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// The process that made the file of that name, if it is the draft of a file with that extension.
std::optional<pid_t> writerOfDraft(std::string_view name, const std::filesystem::path& extension) {
    const std::size_t mark = name.rfind(kDraftMark);
    // Of a file of the same kind only, so that a file of the user's that happens to look so is safe.
    if (mark == std::string_view::npos ||
        std::filesystem::path(name.substr(0, mark)).extension() != extension)
        return {};
    const std::string_view rest = name.substr(mark + kDraftMark.size());
    pid_t writer = 0;
    unsigned number = 0;
    const char* const stop = rest.data() + rest.size();
    const auto [dash, pidFailure] = std::from_chars(rest.data(), stop, writer);
    if (pidFailure != std::errc{} || writer <= 0 || dash == stop || *dash != '-') return {};
    const auto [end, numberFailure] = std::from_chars(dash + 1, stop, number);
    if (numberFailure != std::errc{} || end != stop) return {};
    return writer;
}

// A process id that is in use may be another program's now, so only one that is not counts.
bool hasEnded(pid_t process) {
    return kill(process, 0) != 0 && errno == ESRCH;
}

// A folder, by its name and what it is on the disk, and a kind of file in it.
using FilesOfAKind = std::tuple<std::string, dev_t, ino_t, std::string>;

// Whether the drafts of that kind in that folder are yet to be swept in this process. A large folder takes
// long to list, so it is swept once: a game that is killed meanwhile leaves its drafts to the next run.
bool isFirstSweepOf(int folder, const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::set<FilesOfAKind> swept;
    struct stat found {};
    if (fstat(folder, &found) != 0) return false;
    const std::scoped_lock lock(mutex);
    return swept.emplace(folderOf(path), found.st_dev, found.st_ino, path.extension().string()).second;
}

// Drafts that a game killed in the middle of a write has left, which nothing else would remove.
void removeDraftsOfEndedGames(int folder, const std::filesystem::path& extension) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* names = listing >= 0 ? fdopendir(listing) : nullptr;
    if (names == nullptr) {
        if (listing >= 0) close(listing);
        return;
    }
    while (const dirent* entry = readdir(names)) {
        const std::optional<pid_t> writer = writerOfDraft(entry->d_name, extension);
        struct stat found {};
        if (writer && hasEnded(*writer) && fstatat(folder, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(found.st_mode))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(names);
}

std::error_code writeAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastFailure();
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file) == 0 ? std::error_code{} : lastFailure();
}

std::error_code renameKeeping(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastFailure();
    // A file system that cannot rename so still refuses a new link to a name that is taken.
    if (link(from.c_str(), to.c_str()) != 0) return lastFailure();
    unlink(from.c_str());
    return {};
}

std::error_code put(const std::string& draft, const std::filesystem::path& path, Existing existing) {
    if (existing == Existing::Keep) return renameKeeping(draft, path.string());
    return std::rename(draft.c_str(), path.c_str()) == 0 ? std::error_code{} : lastFailure();
}

SmallFile readOrdinaryFile(int file, std::size_t limit) {
    struct stat found {};
    if (fstat(file, &found) != 0) return {{}, "cannot be read (" + lastFailure().message() + ")"};
    if (!S_ISREG(found.st_mode)) return {{}, "is not an ordinary file"};
    // One byte more than the limit shows a file that is larger, or has grown since fstat.
    std::string bytes(std::min<std::uintmax_t>(found.st_size, limit) + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = read(file, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, "cannot be read (" + lastFailure().message() + ")"};
        if (got == 0) break;
        size += got;
        if (size == bytes.size() && size <= limit) bytes.resize(std::min(limit + 1, 2 * size));
    }
    if (size > limit) return {{}, "holds more than " + std::to_string(limit) + " bytes"};
    bytes.resize(size);
    return {std::move(bytes), ""};
}

// Where a chain of links ends in a name that is missing; nothing if it ends anywhere else.
std::optional<std::filesystem::path> missingEndOf(const std::filesystem::path& link) {
    std::filesystem::path at = link;
    for (int followed = 0; followed < kLinksFollowed; ++followed) {
        std::error_code failure;
        const std::filesystem::file_status found = std::filesystem::symlink_status(at, failure);
        if (found.type() == std::filesystem::file_type::not_found) return at;
        if (failure || !std::filesystem::is_symlink(found)) return {};
        const std::filesystem::path target = std::filesystem::read_symlink(at, failure);
        if (failure) return {};
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return {};
}

}  // namespace

std::string makeFolders(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure != std::errc::file_exists) return failure ? failure.message() : "";
    // Something is in the way, which says no more than "File exists"; a link that leads nowhere says what.
    std::filesystem::path along;
    for (const std::filesystem::path& name : folder) {
        along /= name;
        std::error_code unknown;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(along, unknown))) continue;
        if (const auto end = missingEndOf(along))
            return along.string() + " leads to " + end->string() + ", which is missing";
    }
    return failure.message();
}

std::string readFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    std::string bytes(failure ? 0 : std::min<std::uintmax_t>(size, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    if (failure || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw Error("cannot read " + path.string());
    }
    return bytes;
}

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe would wait for someone to write into it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (file < 0) return {{}, "cannot be read (" + lastFailure().message() + ")"};
    SmallFile found = readOrdinaryFile(file, limit);
    close(file);
    return found;
}

Written writeFileWhole(const std::filesystem::path& path, std::string_view bytes, Existing existing) {
    const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return {lastFailure()};
    if (isFirstSweepOf(folder, path)) removeDraftsOfEndedGames(folder, path.extension());
    std::string draft;
    const int file = openDraft(path, draft);
    std::error_code failure = file < 0 ? lastFailure() : writeAndSync(file, bytes);
    if (file >= 0 && close(file) != 0 && !failure) failure = lastFailure();
    if (!failure) failure = put(draft, path, existing);
    if (failure && file >= 0) unlink(draft.c_str());
    fsync(folder);  // the new name lasts only once its folder is on the disk too
    close(folder);
    return {failure};
}

SetAside setAside(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code failure;
    for (int number = 1; number <= kSetAsideNames; ++number) {
        const std::string aside =
            path.string() + std::string(suffix) + (number > 1 ? "-" + std::to_string(number) : "");
        failure = renameKeeping(path.string(), aside);
        if (!failure) return {aside, {}};
        if (failure != std::errc::file_exists) break;
    }
    return {{}, failure};
}

std::optional<FolderIdentity> identityOf(const std::filesystem::path& folder) {
    struct stat found {};
    if (stat(nameOf(folder), &found) != 0 || !S_ISDIR(found.st_mode)) return {};
    return FolderIdentity{found.st_dev, found.st_ino};
}

FolderClaim::FolderClaim(const std::filesystem::path& folder)
    : folder_(open(nameOf(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // flock fails otherwise where the file system has no locks; such a folder is given to every claim.
    if (folder_ < 0 || (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK))
        failure_ = lastFailure();
}

bool FolderClaim::holds(const std::filesystem::path& folder) const {
    struct stat claimed {};
    struct stat there {};
    return folder_ >= 0 && fstat(folder_, &claimed) == 0 && stat(nameOf(folder), &there) == 0 &&
           claimed.st_dev == there.st_dev && claimed.st_ino == there.st_ino;
}

FolderClaim::~FolderClaim() {
    if (folder_ >= 0) close(folder_);
}

MappedFile::MappedFile(const std::filesystem::path& path) {
    std::error_code failure;
    size_ = std::filesystem::file_size(path, failure);
    const int file = failure ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
    }
    if (file < 0 || data_ == MAP_FAILED) throw Error("cannot read " + path.string());
}

MappedFile::~MappedFile() {
    munmap(data_, size_);
}

}  // namespace babbelwin
