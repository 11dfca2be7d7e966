// The way out of each popup.
#include <algorithm>

#include "autoplay/navigation.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/ping_fen.h"
#include "host/privacy/policy_views.h"
#include "host/privacy/yin_si_view.h"

namespace babbelwin {
namespace {

constexpr double kLongestSlideOut = 1;

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

Node& closeButtonOf(Node& popup) {
    if (is<CaiNiXiHuanView>(&popup)) return popup.part("bg/btn_close");
    if (is<PingFenView>(&popup)) return popup.part("bg/close");
    if (is<AppView>(&popup) || is<YinSiZhengCeKuangView>(&popup)) {
        for (const Node* layout : popup.children()) {
            if (Node* close = layout->find("close")) return *close;
        }
    }
    return popup.part("close");
}

// A catalogue screen lets touches through while it slides out, so it gets one tap, and only while at rest.
void closeCatalogueView(Player& player, Node& view) {
    const Weak<Node> open = view;
    Node& close = closeButtonOf(view);
    if (view.x() != 0 || close.hasActions() || !player.tapIfThere(&close)) return;
    player.waitUntil([&open] { return !open; }, kLongestSlideOut);
}

// The exit dialog, promoted-apps pages and the policy lie above the layers. The one that is drawn on top is
// not always the one that gets the touches, so any of them is tried.
Node* pickAboveLayers(Player& player) {
    std::vector<Node*> views = runningScene().children();
    std::erase_if(views,
                  [](Node* view) { return !is<CatalogueView>(view) && !is<YinSiZhengCeKuangView>(view); });
    return views.empty() ? nullptr : views[player.random().below(static_cast<int>(views.size()))];
}

// The you-may-like popup gets touches only after all others, even those that it covers.
Node* pickOnPopupLayer() {
    std::vector<Node*> popups = QuibUiLayer::getInstance().children();
    std::stable_partition(popups.begin(), popups.end(), is<CaiNiXiHuanView>);
    return popups.empty() ? nullptr : popups.back();
}

}  // namespace

bool closePopup(Player& player) {
    Node* popup = pickAboveLayers(player);
    if (popup == nullptr) popup = pickOnPopupLayer();

    if (is<CatalogueView>(popup)) {
        closeCatalogueView(player, *popup);
    } else if (popup != nullptr) {
        player.tapIfThere(&closeButtonOf(*popup));
    } else if (is<YinSiView>(currentView())) {
        player.tapIfThere(&currentView()->part("di/agree"));
    } else {
        return false;
    }
    return true;
}

}  // namespace babbelwin
