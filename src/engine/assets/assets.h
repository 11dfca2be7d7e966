#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handles.h"

namespace babbelwin {

class Display;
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
    // From now on a picture is made ready for this display when it is loaded, not when it is first seen.
    void preloadFor(std::weak_ptr<Display> display) { display_ = std::move(display); }

private:
    // Null if there is no such file.
    const std::filesystem::path* find(std::string_view file) const;

    std::vector<std::filesystem::path> searchPaths_;  // the folder itself comes first
    mutable std::map<std::string, std::filesystem::path, std::less<>> found_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::weak_ptr<Display> display_;
};

}  // namespace babbelwin
