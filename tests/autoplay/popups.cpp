// The way out of each popup.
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

// The exit dialog, promoted-apps pages and the policy lie above the layers.
Node* topPopup() {
    std::vector<Node*> popups = QuibUiLayer::getInstance().children();
    for (Node* node : runningScene().children()) {
        if (is<CatalogueView>(node) || is<YinSiZhengCeKuangView>(node)) popups.push_back(node);
    }
    return popups.empty() ? nullptr : popups.back();
}

}  // namespace

bool closePopup(Player& player) {
    Node* popup = topPopup();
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
