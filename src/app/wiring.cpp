/*
 * Fills the one Wiring table with what to run for each scene, popup and button. The entries are
 * functions, so no view is built here; each is built when its entry is called. The logo and map
 * scenes get their view from one helper and their prepare step from another, but no two helpers
 * set the same field, so their order is free. Wiring again assigns the same values.
 */
#include "app/wiring.h"

#include "framework/game.h"
#include "framework/wiring.h"
#include "host/catalogue/more_games_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "host/ping_fen.h"
#include "host/privacy/policy_manager.h"
#include "host/sdk_manager.h"
#include "levels/level1/level1_view.h"
#include "levels/level2/level2_view.h"
#include "levels/level3/level3_view.h"
#include "levels/level4/level4_view.h"
#include "levels/level5/level5_view.h"
#include "levels/level5/show_view.h"
#include "levels/level6/level6_view.h"
#include "screens/collection_view.h"
#include "screens/home_view.h"
#include "screens/logo_view.h"
#include "screens/map_view.h"
#include "screens/print_screen_view.h"
#include "screens/trophy_open_view.h"
#include "screens/trophy_view.h"
#include "screens/xuan_ze_view.h"

namespace babbelwin {
namespace {

// Gives each view class a function of the same type, Ref<Node>(), so that its address can be put
// in the table.
template <class View>
Ref<Node> make() {
    return create<View>();
}

void prepareTitle() {
    sound().onPlayBgSound("sound/bg.mp3");
    // False until the title is first prepared. That first time sets the flag and makes the
    // request; later times skip both for as long as the flag stays set.
    if (!gameData().getFirstHome()) {
        gameData().setFirstHome(true);
        YinSiZhengCeManager::getInstance().addYinSiHttp();
    }
    effects().setIsScreenStar(true);
}

void wireScreens(Wiring& wiring) {
    wiring.scenes[SCENE_LOGO].view = make<LogoView>;
    wiring.scenes[SCENE_HOME].prepare = prepareTitle;
    wiring.scenes[SCENE_HOME].view = make<HomeView>;
    // A lambda, since make passes no arguments and this view takes one.
    wiring.scenes[SCENE_CHOOSE].view = [] { return create<XuanZeView>(/*acceptTouches=*/true); };
    wiring.scenes[SCENE_CHOOSE].onNext = [] {
        // The instance can be empty, and then this step does nothing.
        if (XuanZeView* view = XuanZeView::XuanZeViewInstance.get()) view->onAddOK();
    };
    wiring.scenes[SCENE_MAP].view = make<MapView>;
    wiring.scenes[SCENE_TROPHY].view = make<TrophyView>;
    wiring.trophyPopup = make<TrophyOpenView>;
    wiring.album = make<CollectionView>;
    wiring.photoPopup = make<PrintScreenView>;
}

void wireLevels(Wiring& wiring) {
    wiring.scenes[SCENE_LEVEL1].view = make<Level1View>;

    wiring.scenes[SCENE_LEVEL2].view = make<Level2View>;
    wiring.scenes[SCENE_LEVEL2].afterNext = Level2View::afterNext;

    wiring.scenes[SCENE_LEVEL3].view = make<Level3View>;

    wiring.scenes[SCENE_LEVEL4].view = make<Level4View>;
    wiring.scenes[SCENE_LEVEL4].onNext = [] {
        if (Level4View* view = Level4View::Level4ViewInstance.get()) view->bringBothTwinsForward();
    };

    wiring.scenes[SCENE_LEVEL5].view = make<Level5View>;
    // Tested for the same reason: without a Level5View to be had from the main layer there is
    // nothing to move on.
    wiring.scenes[SCENE_LEVEL5].afterNext = [] {
        if (auto* trip = QuibMainLayer::currentView<Level5View>()) trip->onDecodeNext();
    };
    wiring.scenes[SCENE_SHOW].view = make<ShowView>;

    wiring.scenes[SCENE_LEVEL6].view = make<Level6View>;
}

void wireHostServices(Wiring& wiring) {
    // Only the prepare steps of these two scenes are set here; their views come from wireScreens.
    wiring.scenes[SCENE_LOGO].prepare = QuibSDKManager::onAllInit;
    wiring.scenes[SCENE_MAP].prepare = [] { PingFenManager::getInstance().check_add_pingfen(); };
    wiring.exitDialog = make<TuiChuView>;
    wiring.moreGamesButton = make<MoreGamesBtnView>;
    wiring.showCommon = QuibSDKManager::showCommon;
}

}  // namespace

void wireGame() {
    Wiring& wiring = Wiring::getInstance();
    wireScreens(wiring);
    wireLevels(wiring);
    wireHostServices(wiring);
}

}  // namespace babbelwin
