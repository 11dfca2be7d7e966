// Timers, the back key and held fingers can put almost any popup over any other.
#include <functional>

#include "autoplay/navigation.h"
#include "framework/wiring.h"
#include "host/catalogue/app_view.h"
#include "host/catalogue/cai_ni_xi_huan_view.h"
#include "host/catalogue/more_games_view.h"
#include "host/catalogue/tui_chu_view.h"
#include "host/ke_fu.h"
#include "host/ping_fen.h"
#include "host/privacy/policy_views.h"
#include "host/stage.h"

namespace babbelwin {
namespace {

// One kind of popup and the way to put it up. `open` adds a new one on each call and returns it,
// still owned by its parent.
struct Popup {
    std::string name;
    std::function<Node&()> open;
};

template <class View>
Node& onLayer() {
    // Popups added here lie below those that onScene adds, whichever came first.
    return QuibUiLayer::getInstance().add(create<View>());
}

template <class View>
Node& onScene() {
    return runningScene().add(create<View>());
}

const std::vector<Popup> kPopups{
    {"album", []() -> Node& { return *addWired(QuibUiLayer::getInstance(), Wiring::getInstance().album); }},
    {"photo",
     []() -> Node& { return *addWired(QuibUiLayer::getInstance(), Wiring::getInstance().photoPopup); }},
    {"rating", onLayer<PingFenView>},
    {"customer service", onLayer<KeFuView>},
    {"you may like", onLayer<CaiNiXiHuanView>},
    {"policy", onScene<YinSiZhengCeKuangView>},
    {"page", onScene<AppView>},
    {"exit dialog", onScene<TuiChuView>},
};

void closeTopOne(Player& player) {
    // The first wait lets the popup finish opening, since it may take no touch before, and the
    // last lets it finish closing, so that callers can check at once whether it has gone.
    player.wait(1);
    closePopup(player);
    player.wait(1);
}

TEST(StackedPopups, TheOneOnTopGetsTheTouches) {
    Stage stage;
    Player player(stage);
    stage.enter(SCENE_TROPHY);
    // Every ordered pair of two different popups is tried on the same stage, 8 times 7 or 56 in
    // all, so each pair must leave the scene empty for the next.
    for (const Popup& first : kPopups) {
        for (const Popup& second : kPopups) {
            if (&first == &second) continue;
            SCOPED_TRACE(first.name + ", then " + second.name);
            // Weak, because a popup is destroyed when it closes, and that is what the checks look
            // for.
            Weak<Node> lower = first.open();
            Weak<Node> upper = second.open();
            // A popup in the scene is above one on the layer even if it was opened first: with
            // "policy, then rating" it is the policy that must close first.
            if (lower->parent() == &runningScene() && upper->parent() != &runningScene())
                std::swap(lower, upper);
            closeTopOne(player);
            // Stops the test at the first bad pair, as a popup left over would spoil all that
            // follow.
            ASSERT_TRUE(lower && !upper);
            closeTopOne(player);
            ASSERT_FALSE(lower);
        }
    }
}

TEST(StackedPopups, TheExitDialogAnswersOverAPageThatWasOpenedAsAnotherLeft) {
    Stage stage;
    Player player(stage);
    stage.enter(SCENE_TROPHY);
    Node& leaving = onScene<AppView>();
    const Weak<Node> page = onScene<AppView>();
    // The first page leaves when the second is already up, and the back key is pressed right after
    // it.
    leaving.remove();
    stage.pressBack();
    closeTopOne(player);
    EXPECT_FALSE(findInScene<TuiChuView>());
    // That the page is still there shows that the closing tap went to the dialog above it.
    EXPECT_TRUE(page);
}

// The first of the popup's layouts that has a part of this name.
Node& buttonOf(const Node& popup, std::string_view name) {
    for (const Node* layout : popup.children()) {
        if (Node* button = layout->find(name)) return *button;
    }
    // For a popup that has the part outside its children's layouts, or is itself the layout.
    return popup.part(name);
}

// What lies above the five layers stays through a switch, and so does the finger that rests on it.
TEST(StackedPopups, AButtonHeldAboveTheLayersThroughASwitchDoesNothingWhenItIsLifted) {
    // `button` names the part on which the finger rests during the switch.
    struct Held {
        std::string name;
        std::function<Node&()> open;
        std::string_view button;
    };
    const std::vector<Held> held{
        {"exit dialog", onScene<TuiChuView>, "tuichu"},
        {"page", onScene<AppView>, "close"},
        {"policy", onScene<YinSiZhengCeKuangView>, "close"},
        {"more games", []() -> Node& { return *findInScene<MoreGamesBtnView>(); }, "moregames"},
    };
    Stage stage;
    Player player(stage);
    stage.enter(SCENE_TROPHY);
    for (const Held& popup : held) {
        SCOPED_TRACE(popup.name);
        Node& opened = popup.open();
        const Weak<Node> open = opened;
        // The "more games" button belongs to the scene and is looked up, not opened, so there is
        // nothing to close at the end.
        const bool staysAnyway = &opened == findInScene<MoreGamesBtnView>();
        stage.wait(1);
        stage.press(middleOf(buttonOf(opened, popup.button)));
        // The finger is still down while the trophy scene is replaced by a new one.
        screens().changeScene(SCENE_TROPHY, true);
        stage.wait(0.65);
        stage.release();
        // Gives an action that the lifted finger did start the time to show itself.
        stage.wait(3);
        EXPECT_TRUE(open);
        EXPECT_EQ(stage.hostCalls().count("onExit"), 0);
        // A page may be there only if it is the popup being held, so no other button has opened
        // one.
        EXPECT_EQ(findInScene<AppView>() != nullptr, popup.name == "page");
        if (!staysAnyway) {
            closeTopOne(player);
            // Only the held finger is ignored: a fresh tap must close the popup, which also clears
            // the scene for the next round.
            EXPECT_FALSE(open) << "it takes touches again";
        }
    }
}

}  // namespace
}  // namespace babbelwin
