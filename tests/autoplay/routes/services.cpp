// A parent's tour of a first start over real HTTP, against the sample server or any server given with
// --server. Of a server that is not the sample, the tour assumes only what the README promises.
#include <algorithm>
#include <chrono>
#include <thread>

#include "autoplay/route.h"
#include "desktop/sample_server.h"
#include "engine/net/curl_http_client.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "host/catalogue/add_more_view.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/catalogue/more_games_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "host/ke_fu.h"
#include "host/ping_fen.h"
#include "host/privacy/policy_views.h"

namespace babbelwin {
namespace {

constexpr double kSettleSeconds = 0.7;
constexpr int kBedtimeLevel = 6;

constexpr std::string_view kSamplePolicyStart = "Babbelwin is a game";

// Whether the server is the sample, whose content the tour knows.
bool playsSample = false;

// Unless a server was given.
void useSampleServer(BenchOptions& options) {
    playsSample = options.http == nullptr;
    if (!playsSample) return;
    static const SampleServer server(options.assets);
    options.server = server.url();
    options.http = std::make_shared<CurlHttpClient>();
}

// The game's clock runs far ahead of the server's, so it is held back while there is something to wait for.
void await(Player& player, const std::string& what, const std::function<bool()>& condition) {
    playUntil(player, what, condition, [&player] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        player.step();
    });
}

// Waits for a view, and for the end of its entrance.
template <class View>
Weak<Node> meet(Player& player, const std::string& what) {
    await(player, what, [] { return findInScene<View>() != nullptr && !isCurtainDown(); });
    player.wait(kSettleSeconds);
    return findInScene<View>();
}

void dismiss(Player& player, const Weak<Node>& view) {
    playUntil(
        player, "the end of a popup", [&view] { return !view; }, [&player] { closePopup(player); });
}

void tapForHostCall(Player& player, const Node& button, const std::string& method) {
    const int before = player.game().hostCalls().count(method);
    player.tap(button);
    player.require(player.game().hostCalls().count(method) == before + 1, "no call of " + method);
}

// An icon is a picture that came from no file.
bool showsIcon(Node* cell) {
    return cell->isShown() && std::ranges::any_of(allNodes(*cell), [](Node* node) {
               const auto* sprite = dynamic_cast<Sprite*>(node);
               return sprite != nullptr && sprite->texture()->file().empty();
           });
}

bool iconGivenUp(const PromotedList& list, const APP_TYPE& app) {
    return AppManager::getInstance().iconGivenUp(list, static_cast<int>(&app - list.apps.data()));
}

// A cell is done once it shows its icon, or its app by name when the catalogue has given the icon up, as it
// does with a server whose icons cannot be had or decoded.
bool settled(Node* cell, const PromotedList& list) {
    if (showsIcon(cell)) return true;
    const auto app = std::ranges::find(list.apps, cell->name(), &APP_TYPE::app_name);
    return cell->isShown() && app != list.apps.end() && iconGivenUp(list, *app);
}

// Every icon of the list is there, or given up: the cells wait for nothing more.
bool listSettled(const PromotedList& list) {
    return std::ranges::all_of(list.apps,
                               [&list](const APP_TYPE& app) { return app.image || iconGivenUp(list, app); });
}

// In every cell that the list can fill.
void awaitIcons(Player& player, const Node& cells, const PromotedList& list) {
    player.require(list.size() > 0, "the server's list of type " + std::to_string(list.type) + " is empty");
    const auto filled = std::min<std::ptrdiff_t>(std::ssize(cells.children()), list.size());
    await(player, "the icons", [&cells, &list, filled] {
        return listSettled(list) || std::ranges::count_if(cells.children(), [&list](Node* cell) {
                                        return settled(cell, list);
                                    }) >= filled;
    });
    player.wait(kSettleSeconds);
}

Node& lastShown(Player& player, const Node& cells) {
    const std::vector<Node*> all = cells.children();
    const auto last =
        std::find_if(all.rbegin(), all.rend(), [](const Node* cell) { return cell->isShown(); });
    player.require(last != all.rend(), "no cell shows an app");
    return **last;
}

void openApp(Player& player, const Node& cell, const PromotedList& list) {
    const auto found = std::ranges::find(list.apps, cell.name(), &APP_TYPE::app_name);
    player.require(found != list.apps.end(), "a cell names no app of its list");
    const APP_TYPE& app = *found;
    tapForHostCall(player, cell, app.is_recommend ? "onDownApp" : "onApp");
    player.require(player.game().hostCalls().calls().back().argument == app.app_link, "the wrong app opened");
}

void scrollToEnd(Player& player, Node& view) {
    const ScrollView& scroll = *findInScene<ScrollView>(view);
    player.require(scroll.offset().y < 0 || !playsSample, "there is nothing to scroll to");
    // A text shorter than its view is at its end from the start.
    playUntil(
        player, "the end of the page", [&scroll] { return scroll.offset().y >= scroll.maxOffset().y; },
        [&player] {
            player.drag(windowSize().at({0.5F, 0.1F}), windowSize().at({0.5F, 0.7F}));
        });
}

void readPolicy(Player& player) {
    const Weak<Node> policy = meet<YinSiZhengCeKuangView>(player, "the policy");
    await(player, "the policy's text", [&policy] { return policy->find("scroll_view") != nullptr; });
    const std::string& text = policy->part<Text>("info").text();
    player.require(playsSample ? text.starts_with(kSamplePolicyStart) : !text.empty(), "a wrong policy");
    player.shot("policy");
    scrollToEnd(player, *policy);
    player.shot("policy-end");
    dismiss(player, policy);
}

void giveConsent(Player& player) {
    player.wait(kSettleSeconds);
    player.shot("consent");
    player.tap(currentView()->part("di/yinsi_lianjie"));
    readPolicy(player);
    tapForHostCall(player, currentView()->part("di/disagree"), "onExit");
    player.require(player.game().hostCalls().count("onAllInit") == 0, "the host started before consent");
    player.tap(currentView()->part("di/agree"));
    meet<KeFuBtnView>(player, "the title");
    player.require(player.game().hostCalls().count("onAllInit") == 1, "the host was not started");
}

void tryTeaser(Player& player) {
    await(player, "the teaser", [] { return findInScene<AddMoreView>()->isShown(); });
    const Node& cells = findInScene<AddMoreView>()->part("root");
    const AppManager& catalogue = AppManager::getInstance();
    awaitIcons(player, cells, catalogue.huobaoList());
    player.shot("teaser");
    // A new app whose icon was given up before its wait ended leaves its cell hidden.
    if (Node& newApp = *cells.children().front(); newApp.isShown())
        openApp(player, newApp, catalogue.xinList());
    openApp(player, lastShown(player, cells), catalogue.huobaoList());
}

void browsePage(Player& player) {
    const AppManager& catalogue = AppManager::getInstance();
    const Weak<Node> page = meet<AppView>(player, "the promoted-apps page");
    awaitIcons(player, page->part("gundong/xin"), catalogue.xinList());
    const auto lastApp = [&]() -> Node* {
        const std::vector<Node*> rows = page->part("gundong/gengduo").children();
        return rows.empty() ? nullptr
                            : rows.back()->part("gengduo").find(catalogue.huobaoList().apps.back().app_name);
    };
    await(player, "the last app",
          [&] { return lastApp() != nullptr && settled(lastApp(), catalogue.huobaoList()); });
    player.wait(kSettleSeconds);
    player.shot("page");
    openApp(player, *page->part("gundong/xin").children().front(), catalogue.xinList());
    scrollToEnd(player, *page);
    player.shot("page-end");
    openApp(player, *lastApp(), catalogue.huobaoList());
    dismiss(player, page);
}

void visitTitleWidgets(Player& player) {
    player.tap(findInScene<MoreGamesView>(*currentView())->part("moregames"));
    browsePage(player);
    player.tap(*findInScene<YinSiZhengCeHengPingView>()->part("yinsizhengce").findByTag(2));
    readPolicy(player);
    player.tap(findInScene<KeFuBtnView>()->part("kefu"));
    const Weak<Node> popup = meet<KeFuView>(player, "customer service");
    player.shot("customer-service");
    dismiss(player, popup);
}

void visitExitDialog(Player& player) {
    player.pressBack();
    const Weak<Node> dialog = meet<TuiChuView>(player, "the exit dialog");
    awaitIcons(player, dialog->part("gengduo"), AppManager::getInstance().tuichuList());
    player.shot("exit");
    openApp(player, lastShown(player, dialog->part("gengduo")), AppManager::getInstance().tuichuList());
    player.tap(dialog->part("more_apps"));
    browsePage(player);
    tapForHostCall(player, dialog->part("tuichu"), "onExit");
    dismiss(player, dialog);
}

void visitMenuButton(Player& player) {
    goToMap(player);
    player.shot("map");
    player.tap(findInScene<MoreGamesBtnView>()->part("moregames"));
    browsePage(player);
}

void visitYouMayLike(Player& player) {
    goToLevel(player, kBedtimeLevel);
    const Weak<Node> popup = meet<CaiNiXiHuanView>(player, "the you-may-like popup");
    awaitIcons(player, popup->part("bg/kuang_root"), AppManager::getInstance().huobaoList());
    player.shot("you-may-like");
    openApp(player, lastShown(player, popup->part("bg/kuang_root")), AppManager::getInstance().huobaoList());
    player.tap(popup->part("bg/btn_more"));
    browsePage(player);
    player.require(!currentView()->isActive(), "the level runs on under the popup");
    dismiss(player, popup);
    player.require(currentView()->isActive(), "the level still stands still");
}

// This is the third entry into the map.
void rate(Player& player) {
    goToLevel(player, kBedtimeLevel);
    dismiss(player, meet<CaiNiXiHuanView>(player, "the you-may-like popup"));
    pressMenuButton(player, "map");
    const Weak<Node> prompt = meet<PingFenView>(player, "the rating prompt");
    player.shot("rating");
    tapForHostCall(player, prompt->part("bg/queren"), "onCommon");
    player.wait(kSettleSeconds);
    player.require(!prompt && store().getBool("has_pingfen"), "the rating was not taken");
}

void play(Player& player) {
    giveConsent(player);
    tryTeaser(player);
    visitTitleWidgets(player);
    visitExitDialog(player);
    visitMenuButton(player);
    visitYouMayLike(player);
    rate(player);
}

const RouteEntry entry("services", {play, useSampleServer});

}  // namespace
}  // namespace babbelwin
