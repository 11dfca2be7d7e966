#include "levels/level1/cooking/mian_bao_view.h"

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

constexpr std::string_view kFirstSlice = "mianbao2";
constexpr std::string_view kSecondSlice = "mianbao1";
constexpr std::string_view kToaster = "kaoxiang";
constexpr std::string_view kFirstSlot = "kaoxiang/mianbao2";
constexpr std::string_view kSecondSlot = "kaoxiang/mianbao1";
constexpr std::string_view kToast1 = "kaoxiang/mianbao1_";
constexpr std::string_view kToast2 = "kaoxiang/mianbao2_";
constexpr std::string_view kSwitch = "kaoxiang/kaiguan";
constexpr std::string_view kHeat = "reqi";
constexpr std::string_view kFirstPlate = "shu/mianbao_shu2";
constexpr std::string_view kSecondPlate = "shu/mianbao_shu1";
constexpr std::string_view kSpread1 = "shu/guojiang1_";
constexpr std::string_view kSpread2 = "shu/guojiang2_";
constexpr std::string_view kJar = "guojiang";
constexpr std::string_view kJam = "guojiang/guojiang";
constexpr std::string_view kLid = "guojiang/guojiangping";
constexpr std::string_view kKnife = "dao";
constexpr std::string_view kKnifeLoad = "flag";

constexpr std::string_view kSliceSound = "fangmianbao.mp3";
constexpr std::string_view kSwitchSound = "mianbaokaiguan.mp3";
constexpr std::string_view kToastingLoop = "kaomianbaoshengyin.mp3";
constexpr std::string_view kToastedSound = "mianbaojiwancheng.mp3";
constexpr std::string_view kPlateSound = "fangdiezi.mp3";
constexpr std::string_view kSpreadSound = "moguojiang.mp3";

constexpr float kFadeSeconds = 0.5F;
constexpr float kFirstHintSeconds = 0.8F;
constexpr float kToastingSeconds = 1.5F;
constexpr float kJarWaitSeconds = 0.5F;
constexpr float kKnifeLingerSeconds = 0.5F;
constexpr float kJarLingerSeconds = 1;
constexpr float kAdmireSeconds = 1.5F;

constexpr Vec2 kJarHome{0, 0};
constexpr Vec2 kJarAway{600, 0};
constexpr Vec2 kKnifeHome{318.22F, 404.96F};
constexpr Vec2 kKnifeAway{1300, 357.47F};
constexpr std::string_view kKnifeLoadPicture = "cg_1/cg_tanchu/mianbao/cg_dao1.png";
constexpr Vec2 kKnifeLoadPlace{18.03F, 126.69F};
constexpr Vec2 kKnifeGrip{1, 0};
constexpr Vec2 kKnifeTip{-1, 1};

}  // namespace

void MianBaoView::onInitMianBao() {
    armChildren(part("shu"));  // shu: done, cooked
    armChildren(part(kToaster), {"anniu", kShadowName, "kaoxiang"});
    arm({"yezi", "kaomianbao1", "wancheng"});
    hideParts({kHeat, kJar, kKnife});

    veil().setOpacity(OPACITY_ARMED);
    veil().run(fadeTo(kFadeSeconds, kOpaque));
    workspace().run(fadeTo(kFadeSeconds, kOpaque));
    after(kFirstHintSeconds, [this] {
        if (part(kFirstSlice).isVisible()) effects().addMoveHead(part(kFirstSlice), part(kFirstSlot));
    });
}

bool MianBaoView::onTouchBegan(const Touch& touch) {
    if (pickUp(kFirstSlice, touch) || pickUp(kSecondSlice, touch)) return true;
    if (isFreeTarget(part(kSwitch), touch.location) && areBothDone(kFirstSlot, kSecondSlot)) {
        startToasting();
        return false;
    }
    for (const std::string_view toast : {kToast1, kToast2}) {
        if (isDone(toast) && pickUp(toast, touch)) return true;
    }
    if (isOn(kLid, touch) && isMarked(kJam)) {
        openJar();
        return false;
    }
    // With both toasts spread the knife is on its way out; a second release would end the game twice.
    if (!isOn(kKnife, touch) || areBothDone(kSpread1, kSpread2)) return false;
    pickUpKnife(touch);
    return true;
}

void MianBaoView::onToolMoved(Node& tool, const Touch& touch) {
    if (isPart(tool, kKnife)) {
        moveKnife(touch);
    } else if (tool.parent() != &part(kToaster)) {
        if (Node* slot = freePlaceAt(kFirstSlot, kSecondSlot, touch.location)) acceptDrop(*slot, kSliceSound);
    } else if (Node* plate = freePlaceAt(kFirstPlate, kSecondPlate, touch.location)) {
        QuibEffectManager::addFinishedPar(*plate);
        acceptDrop(*plate, kPlateSound);
    }
}

void MianBaoView::onToolReleased(Node& tool, const Touch& touch) {
    if (isPart(tool, kKnife)) {
        tool.part(kKnifeLoad).setOpacity(getDropingView()->part(kKnifeLoad).opacity());
        if (areBothDone(kSpread1, kSpread2)) clearAway();
    }
    CookingView::onToolReleased(tool, touch);
}

void MianBaoView::onToolPlaced(Node& /*tool*/) {
    if (areBothDone(kFirstSlot, kSecondSlot)) effects().addClickHead(part(kSwitch));
    if (areBothDone(kFirstPlate, kSecondPlate)) bringInJar();
}

bool MianBaoView::areBothDone(std::string_view first, std::string_view second) const {
    return isDone(first) && isDone(second);
}

// Slots and plates fill in a fixed order, whichever slice comes.
Node* MianBaoView::freePlaceAt(std::string_view first, std::string_view second, Vec2 point) const {
    Node& place = part(isDone(first) ? second : first);
    return isFreeTarget(place, point) ? &place : nullptr;
}

void MianBaoView::startToasting() {
    effects().removeClickHead();
    onPlayEffect(kSwitchSound);
    sound().onPlayLoopEffect(kToastingLoop);
    part(kSwitch).setOpacity(OPACITY_DONE);
    part(kHeat).setVisible(true);
    part(kToast1).run(fadeTo(kToastingSeconds, OPACITY_DONE));
    part(kToast2).run(sequence({fadeTo(kToastingSeconds, OPACITY_DONE), call([this] { onToasted(); })}));
}

void MianBaoView::onToasted() {
    arm({kFirstSlot, kSecondSlot});
    effects().addMoveHead(part(kToast1), part(kSecondPlate));
    sound().onStopLoopEffect(kToastingLoop);
    onPlayEffect(kToastedSound);
}

void MianBaoView::bringInJar() {
    part(kHeat).setVisible(false);
    part(kToaster).run(slideOut(part(kToaster), kOffStageRight));
    const auto offerLid = [this] {
        effects().addClickHead(part(kJam));
        part(kJam).setTag(TAG_MARKED);
    };
    part(kJar).run(sequence({delay(kJarWaitSeconds), comeIn(kJarHome, Ease::BackOut), call(offerLid)}));
}

void MianBaoView::openJar() {
    effects().removeClickHead();
    onPlayEffect(kLidSound);
    part(kLid).setVisible(false);
    Node& knife = part(kKnife);
    knife.part(kKnifeLoad).setOpacity(OPACITY_ARMED);
    const auto hint = [this] { effects().addMoveHead(part(kKnife), part(kJam)); };
    knife.run(sequence({comeIn(kKnifeHome), call(hint), rockTool()}));
}

void MianBaoView::pickUpKnife(const Touch& touch) {
    Sprite& copy = beginDrag(part(kKnife), touch);
    copy.setAnchor(kKnifeGrip);
    Node& load = copy.add(create<Sprite>(kKnifeLoadPicture));
    load.setName(kKnifeLoad);
    load.setPosition(kKnifeLoadPlace);
    load.setOpacity(part(kKnife).part(kKnifeLoad).opacity());
}

void MianBaoView::moveKnife(const Touch& touch) {
    const Vec2 tip = hotSpot(touch, *getDropingView(), kKnifeTip);
    Node& load = getDropingView()->part(kKnifeLoad);
    if (load.opacity() == OPACITY_ARMED && getIsClickNode(part(kJam), tip)) {
        effects().removeMoveHead();
        load.setOpacity(OPACITY_DONE);
    }
    for (const std::string_view spread : {kSpread1, kSpread2}) {
        if (load.opacity() != OPACITY_DONE || !isFreeTarget(part(spread), tip)) continue;
        part(spread).setOpacity(OPACITY_DONE);
        onPlayEffect(kSpreadSound);
        load.setOpacity(OPACITY_ARMED);
    }
}

void MianBaoView::clearAway() {
    part(kKnife).run(sequence({delay(kKnifeLingerSeconds), goOut(kKnifeAway)}));
    part(kJar).run(sequence({delay(kJarLingerSeconds), goOut(kJarAway)}));
    playRecipeDone();
    after(kAdmireSeconds, [this] { onEnd(); });
}

void MianBaoView::onEnd() {
    workspace().run(sequence({fadeTo(kFadeSeconds, OPACITY_ARMED), call([this] { leave(); })}));
    serveFood();
    pointAtFood();
}

}  // namespace babbelwin
