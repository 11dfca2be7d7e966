#include "levels/level1/cooking/mai_pian_view.h"

#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr std::string_view kBlender = "jiaobanji";
constexpr std::string_view kBlenderInBowl = "jiaobanji_";
constexpr std::string_view kPorridge = "zhou";
constexpr std::string_view kBlendingLoop = "maipianjiaobanji.mp3";

constexpr Vec2 kBoxHome{513.06F, 235};
constexpr Vec2 kCartonHome{513.06F, 278};
constexpr Vec2 kBlenderHome{513.06F, 270};

constexpr float kFirstToolSeconds = 1;
constexpr float kBlendingSeconds = 2.5F;
constexpr float kBlenderLingerSeconds = 0.2F;
constexpr float kAdmireSeconds = 1;

}  // namespace

struct MaiPianView::Pour {
    std::string_view tool;
    std::string_view pouring;  // the tool, tilted over the bowl
    std::string_view content;
    std::string_view loop;
    float seconds;
    void (MaiPianView::*addNextTool)();
};

const MaiPianView::Pour MaiPianView::kFlakes{.tool = "maipian",
                                             .pouring = "maipianwan_",
                                             .content = "maipian_",
                                             .loop = "daomaipian.mp3",
                                             .seconds = 2,
                                             .addNextTool = &MaiPianView::addNiuNai};
const MaiPianView::Pour MaiPianView::kMilk{.tool = "niunaihe",
                                           .pouring = "niunaihe_",
                                           .content = "niunai_",
                                           .loop = "daoshui.mp3",
                                           .seconds = 1.5F,
                                           .addNextTool = &MaiPianView::addJiaoBanJi};

void MaiPianView::onInitMaiPian() {
    for (const Pour& pour : {kFlakes, kMilk}) {
        arm({pour.pouring, pour.content});
        part(pour.pouring).part(kStream).setVisible(false);
    }
    arm({kBlenderInBowl});
    hideParts({kFlakes.tool, kMilk.tool, kBlender});
    after(kFirstToolSeconds, [this] { addMaiPian(); });
}

void MaiPianView::addMaiPian() {
    bringInTool(part(kFlakes.tool), kBoxHome, part(kFlakes.pouring));
}

void MaiPianView::addNiuNai() {
    bringInTool(part(kMilk.tool), kCartonHome, part(kMilk.pouring));
}

void MaiPianView::addJiaoBanJi() {
    bringInTool(part(kBlender), kBlenderHome, part(kBlenderInBowl));
}

bool MaiPianView::onTouchBegan(const Touch& touch) {
    if (pickUp(kFlakes.tool, touch) || pickUp(kMilk.tool, touch) || pickUp(kBlender, touch)) return true;
    if (isOn(kBlenderInBowl, touch) && isDone(kBlenderInBowl)) startBlending();
    return false;
}

void MaiPianView::onToolMoved(Node& tool, const Touch& touch) {
    for (const Pour& pour : {kFlakes, kMilk}) {
        if (isPart(tool, pour.tool) && isFreeTarget(part(pour.pouring), touch.location)) startPouring(pour);
    }
    if (isPart(tool, kBlender) && isFreeTarget(part(kBlenderInBowl), touch.location)) {
        acceptDrop(part(kBlenderInBowl), {});
    }
}

void MaiPianView::onToolPlaced(Node& tool) {
    if (isPart(tool, kBlender)) effects().addClickHead(part(kBlenderInBowl));
}

void MaiPianView::startPouring(const Pour& pour) {
    acceptDrop(part(pour.pouring));
    part(pour.pouring).part(kStream).setVisible(true);
    sound().onPlayLoopEffect(pour.loop);
    const auto runDry = [this, pour] { onPoured(pour); };
    part(pour.content).run(sequence({fadeTo(pour.seconds, OPACITY_DONE), call(runDry)}));
}

void MaiPianView::onPoured(const Pour& pour) {
    sound().onStopLoopEffect(pour.loop);
    Node& tool = part(pour.pouring);
    tool.part(kStream).setVisible(false);
    tool.setRotation(0);
    const auto next = [this, pour] { (this->*pour.addNextTool)(); };
    tool.run(sequence({slideOut(tool, kFarOffStage, Ease::BackOut), call(next)}));
}

void MaiPianView::startBlending() {
    part(kBlenderInBowl).setOpacity(OPACITY_USED);
    part(kBlenderInBowl).setVisible(false);
    effects().removeClickHead();
    jiaoBanJiNode_ = addRunningMachine("1_jiaoban.csb");
    sound().onPlayLoopEffect(kBlendingLoop);
    part(kPorridge).run(fadeTo(kBlendingSeconds, kOpaque));
    after(kBlendingSeconds, [this] { onBlended(); });
}

void MaiPianView::onBlended() {
    jiaoBanJiNode_->remove();
    sound().onStopLoopEffect(kBlendingLoop);
    Node& blender = part(kBlenderInBowl);
    blender.setVisible(true);
    blender.run(
        sequence({delay(kBlenderLingerSeconds), slideOut(blender, kFarOffStage),
                  call([this] { playRecipeDone(); }), delay(kAdmireSeconds), call([this] { onEnd(); })}));
}

}  // namespace babbelwin
