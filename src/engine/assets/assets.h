#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/handles.h"

namespace babbelwin {

class Texture;

// The art, found by name: in its folder, then in the search paths below that, in order.
// A file that is missing or damaged is an Error that names it.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);

    void addSearchPath(std::string_view path);
    bool exists(std::string_view file) const;
    std::filesystem::path locate(std::string_view file) const;
    std::string read(std::string_view file) const;
    Ref<Texture> texture(std::string_view file);

    // Forgets what nobody uses any more.
    void purge();
};

}  // namespace babbelwin
