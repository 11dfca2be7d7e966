/*
 * Builds the opening screen, plays its entrances and turns taps on its buttons into a scene change
 * or SDK calls. onRun() places everything first and starts the entrances last, because they set
 * the scale of several parts to 0. The click node carries the pressed button from the start of a
 * touch to its end. After a press on the start button it also blocks further touches while the
 * scene change is pending.
 */
#include "screens/home_view.h"

#include "framework/game.h"
#include "host/catalogue/more_games_view.h"
#include "host/ke_fu.h"
#include "host/privacy/policy_views.h"
#include "host/sdk_manager.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr float kCommonInset = 0.6F;  // of the button's size, from the window's corner to its middle
constexpr float kNoticeScale = 0.5F;
constexpr Vec2 kBottomMiddle{0.5F, 0};
constexpr Vec2 kBottomRight{1, 0};

constexpr Vec2 kTitleDrop{0, 300};
constexpr float kTitleDropSeconds = 0.5F;
constexpr float kTitleSquashSeconds = 0.1F;
constexpr Vec2 kTitleWide{1.1F, 0.8F};
constexpr Vec2 kTitleTall{0.9F, 1.1F};
constexpr float kTitleHopSeconds = 0.5F;
constexpr float kTitleHopHeight = 15;

constexpr float kFirstBadgeWait = 0.6F;
constexpr float kSecondBadgeWait = 1.2F;
constexpr float kButtonsWait = 2;
constexpr float kGrowSeconds = 0.5F;
constexpr float kPulseScale = 1.1F;

constexpr float kPressSeconds = 0.1F;
constexpr float kLeaveWait = 1.5F;

// Until then it is at scale 0, where it can be neither seen nor hit.
void appearAfter(Node& node, float seconds, const Action& entrance) {
    node.setScale(0);
    node.run(sequence({delay(seconds), entrance}));
}

}  // namespace

void HomeView::onRun() {
    addUIBg("kaichang_bj.csb");
    addUI(QuibReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    add(QuibReaderManager::getActionNodeFromStudio("kaichang_qiaoqiaoban.csb", ALIGN_BOTTOM_CENTER,
                                                   SCALE_SMALL));
    addHostWidgets();
    // Must come before onTitleStart(): the inset is worked out from the button's scale, which is 0
    // once its entrance begins.
    placeCommonButton();
    addNotice();
    // Read while the button still has the layout's scale. Action() and onStart() both need it
    // after the entrance has set the scale to 0.
    startScale_ = part("start").scale();
    onTitleStart();
}

void HomeView::addHostWidgets() {
    add(create<MoreGamesView>()).setX(safeInset());
    const Node& keFu = add(create<KeFuBtnView>());
    add(create<YinSiZhengCeHengPingView>()).setPosition(keFu.position());
}

void HomeView::placeCommonButton() {
    Node& common = part("common");
    // The corner is converted to the space of the button's parent, since setPosition() works there
    // and the layout has a scale of its own.
    const Vec2 corner = common.toParentSpace(windowSize().at(kBottomRight));
    const Vec2 inwards{-common.size().width * common.scaleX(), common.size().height};
    common.setPosition(corner + inwards * kCommonInset);
}

void HomeView::addNotice() {
    Sprite& notice = add(create<Sprite>("zhuyi.png"));  // zhuyi: a notice, for parents
    notice.setScale(kNoticeScale * fitScale());
    // Anchored at its lower edge, the notice stands on the window's bottom whatever its scale.
    notice.setAnchor(kBottomMiddle);
    notice.setPosition(windowSize().at(kBottomMiddle));
}

void HomeView::onTitleStart() {
    dropTitle();
    appearAfter(part("title1"), kFirstBadgeWait, pulse(kPulseScale));
    appearAfter(part("title2"), kSecondBadgeWait, pulse(kPulseScale));
    appearAfter(part("common"), kButtonsWait, scaleTo(kGrowSeconds, 1));
    // The start button has no separate growing step: after two seconds it goes straight into its
    // endless bump, which gets startScale_ because the node's own scale is 0 by then.
    appearAfter(part("start"), kButtonsWait, call([this] { Action(); }));
}

void HomeView::dropTitle() {
    Node& title = part("title");
    // The resting place is read before the title is lifted 300 above it; both the drop and the
    // hops aim for it.
    const Vec2 place = title.position();
    title.setPosition(place + kTitleDrop);
    title.run(sequence({moveTo(kTitleDropSeconds, place, Ease::BackOut),
                        parallel({squash(kTitleSquashSeconds, kTitleWide, kTitleTall),
                                  forever(jumpTo(kTitleHopSeconds, place, kTitleHopHeight))})}));
}

void HomeView::Action() {
    part("start").run(forever(bump(kGrowSeconds, kPulseScale, startScale_)));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    // onTouchEnded() doesn't clear the click node, so after one press on the start button this
    // refuses each later touch. Without it, a second tap would restart the leaving sequence and
    // put off the scene change.
    if (getClickNode() == &part("start")) return false;
    // A miss stores null, which also clears a button pressed earlier, and the touch is not taken.
    setClickNode(firstHit({&part("start"), &part("common"), &part("moregame")}, touch.location));
    return getClickNode() != nullptr;
}

void HomeView::onTouchEnded(const Touch& /*touch*/) {
    const Node* pressed = getClickNode();
    if (pressed == &part("start")) {
        onStart();
    } else if (pressed == &part("common")) {
        QuibSDKManager::onCommon();
    } else if (pressed == &part("moregame")) {
        QuibSDKManager::onMore();
    }
}

void HomeView::onStart() {
    Node& start = part("start");
    sound().onPlayEffect(kClickSound);
    effects().addParticle("particle_t.plist", start);
    // The endless bump must stop first, or it would go on changing the scale against the press.
    // Resetting the scale makes the press start from the normal size, wherever the bump was.
    start.stopActions();
    start.setScale(startScale_);
    // The wait of 1.5 seconds follows the press, leaving time for the sound and particles before
    // the scene changes.
    start.run(sequence({bump(kPressSeconds, kPulseScale, startScale_), delay(kLeaveWait),
                        call([] { screens().changeScene(SCENE_CHOOSE, true); })}));
}

}  // namespace babbelwin
