#pragma once

#include "engine/engine.h"
#include "engine/render/render_texture.h"

namespace babbelwin {

// Takes the photo of the screen, writes it where the host says, and hands it to the host.
class QuibPrintScreenManager : public Singleton<QuibPrintScreenManager> {
public:
    // The screen without its buttons and effects. Every photo is the same node; it comes without a parent.
    const Ref<RenderTexture>& printScreen();

    // Into the device's album.
    void savePrintScreen() { beginSavePrintScreen(Mode::Album); }
    void sendEmailPrintScreen() { beginSavePrintScreen(Mode::Email); }

private:
    enum class Mode { Album = 1, Email = 3 };

    void beginSavePrintScreen(Mode mode);
    // Whether the host may now be asked to take the photo over.
    bool writePhoto();
    static void savePrintScreening(Mode mode);

    Ref<RenderTexture> captureTexture_ = create<RenderTexture>();
    bool saved_ = false;  // this photo need not be written again
};

}  // namespace babbelwin
