#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/platform/host.h"

namespace babbelwin {

// Answers the game's host calls. It has no pages of its own, and never opens a link.
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::filesystem::path picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

    std::optional<std::string> call(const HostCall& call) override;
    bool wantsToQuit() const { return wantsToQuit_; }

private:
    // Empty if photos cannot be kept.
    std::string newPhotoPath();

    std::filesystem::path picturesFolder_;
    std::uint64_t lastPhotoNumber_ = 0;
    // Whether the folder has been listed for the photos that it holds.
    bool listed_ = false;
    bool wantsToQuit_ = false;
};

}  // namespace babbelwin
