#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/platform/error.h"

namespace babbelwin {
namespace {

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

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

bool writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = path.string() + ".new";
    const int folder = open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0) return false;
    flock(folder, LOCK_EX);  // two running games would otherwise write into the same draft
    const bool written = writeAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) unlink(draft.c_str());
    fsync(folder);  // the new name lasts only once its folder is on the disk too
    close(folder);
    return written;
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
