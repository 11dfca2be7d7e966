/*
 * Finds the art's files by name and shares the textures made from them. Lookups go through find,
 * which remembers the paths it has found. Loaded textures stay in a map by name, so asking again
 * gives the same one until purge drops it.
 */
#include "engine/assets/assets.h"

#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"

namespace babbelwin {

Assets::Assets(std::filesystem::path folder) : searchPaths_{std::move(folder)} {}

void Assets::addSearchPath(std::string_view path) {
    searchPaths_.push_back(searchPaths_.front() / path);
}

const std::filesystem::path* Assets::find(std::string_view file) const {
    if (const auto known = found_.find(file); known != found_.end()) return &known->second;
    for (const auto& folder : searchPaths_) {
        std::error_code absent;
        if (std::filesystem::is_regular_file(folder / file, absent)) {
            // Only hits are kept, so a file that appears later can still be found. The pointer
            // stays good, because a map does not move its entries and nothing here erases from
            // this one.
            return &found_.emplace(file, folder / file).first->second;
        }
    }
    return nullptr;
}

bool Assets::exists(std::string_view file) const {
    return find(file) != nullptr;
}

std::filesystem::path Assets::locate(std::string_view file) const {
    const std::filesystem::path* path = find(file);
    if (path == nullptr)
        throw Error("no file \"" + std::string(file) + "\" in " + searchPaths_.front().string());
    return *path;
}

std::string Assets::read(std::string_view file) const {
    return readFile(locate(file));
}

Ref<Texture> Assets::texture(std::string_view file) {
    if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
    Ref<Texture> texture = Texture::fromFile(locate(file), std::string(file));
    if (const auto display = display_.lock()) display->canvas().preload(*texture);
    textures_.emplace(file, texture);
    return texture;
}

void Assets::purge() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace babbelwin
