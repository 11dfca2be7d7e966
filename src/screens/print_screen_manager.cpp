#include "screens/print_screen_manager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/platform/log.h"
#include "framework/layers/layers.h"
#include "host/sdk_manager.h"

namespace babbelwin {
namespace {

constexpr float kHostWait = 0.3F;
// A new name can be taken while the photo is written, by another game that saves one at the same moment. The
// host is then asked for the next name, this many times at most.
constexpr int kPhotoNames = 10;

// Where the host wants the next photo; nothing if it names no files.
std::optional<std::string> askForPhotoPath() {
    return QuibSDKManager::callHelper("getSDPictures", "()Ljava/lang/String;");
}

}  // namespace

const Ref<RenderTexture>& QuibPrintScreenManager::printScreen() {
    saved_ = false;
    captureTexture_->detach();  // from the frame of the last popup
    captureTexture_->capture(
        {&QuibBgLayer::getInstance(), &QuibMainLayer::getInstance(), &QuibUiLayer::getInstance()});
    return captureTexture_;
}

void QuibPrintScreenManager::beginSavePrintScreen(Mode mode) {
    if (!saved_) saved_ = writePhoto();
    // The wait runs on the scene, so that closing the popup does not lose the request.
    if (saved_) runningScene().after(kHostWait, [mode] { savePrintScreening(mode); });
}

bool QuibPrintScreenManager::writePhoto() {
    std::optional<std::string> path = askForPhotoPath();
    if (!path) return true;  // a host that names no files is asked all the same
    for (int name = 1; !path->empty(); ++name) {
        // A file that is there is one the host wants written; a new name is never written over another photo.
        std::error_code unknown;
        const bool isThere = std::filesystem::exists(std::filesystem::symlink_status(*path, unknown));
        const Written written =
            captureTexture_->printSaveToFile(*path, isThere ? Existing::Replace : Existing::Keep);
        if (written) return true;
        if (written.failure != std::errc::file_exists || name == kPhotoNames) {
            logLine("the photo could not be written to " + *path + ": " + written.failure.message(),
                    LogLevel::Error);
            return false;
        }
        path = askForPhotoPath().value_or("");
    }
    return false;
}

void QuibPrintScreenManager::savePrintScreening(Mode mode) {
    QuibSDKManager::callHelper(mode == Mode::Album ? "savePrintScreen" : "sendEmailPrintScreen");
}

}  // namespace babbelwin
