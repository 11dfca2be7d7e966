/*
 * Makes a folder under the system's temporary path, writes and reads files in it by relative name,
 * and deletes the tree at the end.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/error.h"

namespace babbelwin {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "babbelwin-XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so the name is final only after this
    // call.
    if (mkdtemp(name.data()) == nullptr) throw Error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failed deletion here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::write(std::string_view file, std::string_view bytes) const {
    std::filesystem::path whole = path_ / file;
    std::filesystem::create_directories(whole.parent_path());
    std::ofstream(whole, std::ios::binary) << bytes;
    return whole;
}

std::string TemporaryFolder::read(std::string_view file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / file, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace babbelwin
