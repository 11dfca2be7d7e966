/*
 * Opens the exit dialog on the back key, one at a time, and remembers the current screen's view as
 * it is added.
 */
#include "framework/layers/layers.h"

#include "framework/wiring.h"

namespace babbelwin {

void QuibBgLayer::onKeyReleased(Key key) {
    if (key != Key::Back || runningScene().find(kExitDialogName) != nullptr) return;
    if (Node* dialog = addWired(runningScene(), Wiring::getInstance().exitDialog))
        dialog->setName(kExitDialogName);
}

void QuibMainLayer::addUINode(const Ref<Node>& view) {
    if (view) setUINode(&add(view));
}

}  // namespace babbelwin
