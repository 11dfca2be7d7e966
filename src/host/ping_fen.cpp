/*
 * Counts entries and puts up a rating prompt when one is due. Confirming stores a flag that stops
 * later prompts, while the count itself lives in memory and starts from 0 in each run.
 */
#include "host/ping_fen.h"

#include "engine/store/store.h"
#include "framework/game.h"
#include "host/sdk_manager.h"

namespace babbelwin {
namespace {

constexpr const char* kRatedKey = "has_pingfen";
constexpr int kEntriesPerPrompt = 3;

constexpr std::string_view kConfirm = "bg/queren";
constexpr std::string_view kCancel = "bg/quxiao";
constexpr std::string_view kClose = "bg/close";

}  // namespace

bool PingFenManager::check_add_pingfen() {
    if (++entries_ < kEntriesPerPrompt) return false;
    // Reset before the flag is read, so the count goes round in threes either way: entries 3, 6
    // and 9 are the ones that can prompt.
    entries_ = 0;
    if (store().getBool(kRatedKey)) return false;
    QuibUiLayer::getInstance().add(create<PingFenView>());
    return true;
}

void PingFenView::onRun() {
    addGrayLayer();
    Node& prompt = addUI(create<Layout>("pingfen_res/PingFen_node.csb"));
    prompt.setScale(fitScale());
    prompt.setPosition(toLocal(windowSize().middle()));
}

bool PingFenView::onTouchBegan(const Touch& touch) {
    // A closing prompt has had its one press, and still covers the screen below until it has gone.
    setClickNode(getIsClose() ? nullptr
                              : firstHit({&part(kConfirm), &part(kCancel), &part(kClose)}, touch.location));
    return true;
}

void PingFenView::onTouchEnded(const Touch& /*touch*/) {
    if (getClickNode() == nullptr) return;
    if (getClickNode() == &part(kConfirm)) {
        QuibSDKManager::onCommon();
        // Cancel and close skip this, so the question returns three entries later.
        store().setBool(kRatedKey, true);
    }
    removeSUINode(*this, ADD_UI_SCALE);
}

}  // namespace babbelwin
