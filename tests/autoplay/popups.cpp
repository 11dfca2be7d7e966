// The way out of each popup.
#include "autoplay/navigation.h"

namespace babbelwin {

bool closePopup(Player& player) {
    const std::vector<Node*> popups = QuibUiLayer::getInstance().children();
    if (popups.empty()) return false;
    player.tapIfThere(&popups.back()->part("close"));
    return true;
}

}  // namespace babbelwin
