#include "screens/print_screen_manager.h"

#include "engine/platform/log.h"
#include "framework/layers/layers.h"
#include "host/sdk_manager.h"

namespace babbelwin {
namespace {

constexpr float kHostWait = 0.3F;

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
    const std::optional<std::string> path =
        QuibSDKManager::callHelper("getSDPictures", "()Ljava/lang/String;");
    if (!path) return true;  // a host that names no files is asked all the same
    if (path->empty()) return false;
    if (captureTexture_->printSaveToFile(*path)) return true;
    logLine("the photo could not be written to " + *path, LogLevel::Error);
    return false;
}

void QuibPrintScreenManager::savePrintScreening(Mode mode) {
    QuibSDKManager::callHelper(mode == Mode::Album ? "savePrintScreen" : "sendEmailPrintScreen");
}

}  // namespace babbelwin
