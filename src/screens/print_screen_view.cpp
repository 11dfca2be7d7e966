#include "screens/print_screen_view.h"

#include "framework/game.h"
#include "screens/print_screen_manager.h"

namespace babbelwin {

void PrintScreenView::onRun() {
    // Two fingers can press two camera buttons, but there is only one photo to show.
    for (Node* popup : QuibUiLayer::getInstance().children()) {
        if (dynamic_cast<PrintScreenView*>(popup) != nullptr) popup->remove();
    }
    sound().onPlayEffect("xiangji.mp3");  // xiangji: camera
    Sprite& backdrop = add(create<Sprite>("printscreen/printscreen_alpha_bg.png"));
    backdrop.setScale(QuibScreenManager::getScreenBigScale680_1024());
    backdrop.setPosition(windowSize().middle());
    addUI(QuibReaderManager::getNodeFromStudio680_1024("printscreen/printscreen.csb", ALIGN_CENTER,
                                                       SCALE_FULL));
    addPhoto();
    keepButtonsRound();
}

// "png" is the frame, and "core" the area that the photo covers.
void PrintScreenView::addPhoto() {
    Node& frame = part("png");
    const Size area = part("core").box().size;
    Node& photo = frame.add(QuibPrintScreenManager::getInstance().printScreen());
    photo.setPosition(frame.size().middle());
    photo.setScale({area.width / photo.size().width, area.height / photo.size().height});
}

// The layout is stretched to the window; the buttons undo that.
void PrintScreenView::keepButtonsRound() {
    const float wide = getUINode()->scaleX();
    const float tall = getUINode()->scaleY();
    for (Node* button : popupButtons()) {
        button->setScale(wide > tall ? Vec2{tall / wide, button->scaleY()}
                                     : Vec2{button->scaleX(), wide / tall});
    }
}

void PrintScreenView::onEnter() {
    // Hints and sparkles keep off the photo, but a curtain that is falling must cover it.
    effects().setVisible(effects().hasCurtain());
    QuibBaseView::onEnter();
}

void PrintScreenView::onExit() {
    effects().setVisible(true);
    QuibBaseView::onExit();
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(popupButtons(), touch.location));
    return true;
}

void PrintScreenView::onTouchEnded(const Touch& /*touch*/) {
    const Node* pressed = getClickNode();
    if (pressed == &part("email")) {
        QuibPrintScreenManager::getInstance().sendEmailPrintScreen();
    } else if (pressed == &part("photo")) {
        QuibPrintScreenManager::getInstance().savePrintScreen();
    } else if (pressed == &part("close")) {
        remove();
    }
}

}  // namespace babbelwin
