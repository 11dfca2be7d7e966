#include "levels/level1/cooking/tu_dou_ni_view.h"

#include <algorithm>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

constexpr std::string_view kPeeler = "guapidao";
constexpr std::string_view kKnife = "dao";
constexpr std::string_view kMasher = "saozi_";
constexpr std::string_view kPotato = "xiaotudou";
constexpr std::string_view kBowl = "wan";
constexpr std::string_view kMasherInBowl = "wan/saozi";
constexpr std::string_view kMash = "wan/cg_tudouni";
constexpr std::string_view kChunk = "cg_kuai";

// The potato's parts, each with a number from 1 after its name.
constexpr std::string_view kPeel = "xiaopi";
constexpr std::string_view kLine = "xuxian";
constexpr std::string_view kSegment = "qiekuai_";
constexpr std::string_view kPiece = "qiekuai";
constexpr int kPeels = 3;
constexpr int kLines = 3;
constexpr int kPieces = 4;

constexpr std::string_view kPeelSound = "xiaotudoupi.mp3";
constexpr std::string_view kCutSound = "qietudou.mp3";
constexpr std::string_view kChunkSound = "tudoufangru.mp3";
constexpr std::string_view kMashingLoop = "yatudouni.mp3";

constexpr float kPotatoWaitSeconds = 1;
constexpr float kPeelerWaitSeconds = 2;
constexpr Vec2 kPeelFall{0, -500};
constexpr float kPeelFallSeconds = 0.5F;
constexpr float kPeelFadeSeconds = 0.5F;
constexpr float kPeelCheckSeconds = 1;

constexpr std::string_view kHeldKnifePicture = "cg_1/cg_tanchu/tudou/tanchu/cg_daona.png";
constexpr Vec2 kKnifeGrip{0.5F, 0.21F};
constexpr Vec2 kKnifeTip{0, 0.79F};
constexpr float kKnifeLingerSeconds = 0.5F;

constexpr int kHops = 4;
constexpr float kHopSeconds = 0.5F;
constexpr float kHopHeight = 15;
constexpr float kMashingSeconds = 2;
constexpr float kAdmireSeconds = 1.5F;

}  // namespace

void TuDouNiView::onInitTuDouNi() {
    for (int piece = 1; piece <= kPieces; ++piece) potatoPart(kPiece, piece).setOpacity(OPACITY_ARMED);
    for (int line = 1; line <= kLines; ++line) potatoPart(kLine, line).setOpacity(OPACITY_ARMED);
    armChildren(part(kBowl), {"wan", "cg_wan1"});
    daoPos_ = park(kKnife, kOffStageRight);
    guaPiDaoPos_ = park(kPeeler, kOffStageRight);
    xiaoTuDouPos_ = park(kPotato, kOffStageRight);
    wanPos_ = park(kBowl, kOffStageRight);
    saoZiPos_ = park(kMasher, kOffStageRight);

    part(kPotato).run(sequence({delay(kPotatoWaitSeconds), comeIn(xiaoTuDouPos_)}));
    part(kPeeler).run(sequence({delay(kPotatoWaitSeconds), rockTool()}));
    part(kPeeler).run(sequence(
        {delay(kPeelerWaitSeconds), call([this] { onPlayEffect(kToolSound); }), comeIn(guaPiDaoPos_)}));
}

Node& TuDouNiView::potatoPart(std::string_view stem, int number) const {
    return part(kPotato).part(numbered(stem, number));
}

// A tool that has done its work cannot be caught as it leaves: its release would end its step again.
bool TuDouNiView::onTouchBegan(const Touch& touch) {
    if (!isPeeled_ && pickUp(kPeeler, touch)) return true;
    if (!isCutUp() && isOn(kKnife, touch)) {
        pickUpKnife(touch);
        return true;
    }
    for (int number = 1; number <= kPieces; ++number) {
        Node& piece = potatoPart(kPiece, number);
        if (piece.opacity() != OPACITY_DONE || !getIsClickNode(piece, touch.location)) continue;
        beginDrag(piece, touch);
        return true;
    }
    if (pickUp(kMasher, touch)) return true;
    if (isOn(kMasherInBowl, touch) && isDone(kMasherInBowl)) startMashing();
    return false;
}

void TuDouNiView::onToolMoved(Node& tool, const Touch& touch) {
    if (isPart(tool, kPeeler)) {
        peel(touch);
    } else if (isPart(tool, kKnife)) {
        cut(touch);
    } else if (!isPart(tool, kMasher)) {
        dropPiece(touch);
    } else if (isOn(kMasherInBowl, touch)) {
        acceptDrop(part(kMasherInBowl));
    }
}

void TuDouNiView::onToolReleased(Node& tool, const Touch& touch) {
    if (isPart(tool, kPeeler)) after(kPeelCheckSeconds, [this] { swapPeelerForKnife(); });
    if (isPart(tool, kKnife) && isCutUp()) swapKnifeForBowl();
    CookingView::onToolReleased(tool, touch);
}

void TuDouNiView::onToolPlaced(Node& tool) {
    const auto isFree = [](const Node* chunk) { return chunk->opacity() == OPACITY_ARMED; };
    if (isPart(tool, kMasher)) {
        effects().addClickHead(part(kMasherInBowl));
    } else if (std::ranges::none_of(part(kBowl).childrenNamed(kChunk), isFree)) {
        bringInMasher();
    }
}

void TuDouNiView::peel(const Touch& touch) {
    for (Node* strip : part(kPotato).children()) {
        if (!canXiaoPi_ || !strip->name().starts_with(kPeel) || !getIsClickNode(strip, touch.location))
            continue;
        canXiaoPi_ = false;
        onPlayEffect(kPeelSound);
        strip->run(sequence({moveBy(kPeelFallSeconds, kPeelFall), fadeTo(kPeelFadeSeconds, OPACITY_ARMED),
                             call([this] { canXiaoPi_ = true; })}));
    }
}

// Every release of the peeler asks for this; it happens once, when all the peel has fallen.
void TuDouNiView::swapPeelerForKnife() {
    if (isPeeled_) return;
    for (int strip = 1; strip <= kPeels; ++strip) {
        if (potatoPart(kPeel, strip).opacity() != OPACITY_ARMED) return;
    }
    isPeeled_ = true;
    part(kPeeler).run(slideOut(part(kPeeler), kOffStageRight));
    part(kKnife).run(comeIn(daoPos_));
}

void TuDouNiView::pickUpKnife(const Touch& touch) {
    beginDrag(part(kKnife), touch, kHeldKnifePicture).setAnchor(kKnifeGrip);
    Node& firstLine = potatoPart(kLine, 1);
    if (firstLine.isVisible() && !firstLine.hasActions()) firstLine.run(blink(OPACITY_SILHOUETTE));
}

// Only the line that blinks can be cut.
void TuDouNiView::cut(const Touch& touch) {
    const Vec2 tip = hotSpot(touch, *getDropingView(), kKnifeTip);
    for (int number = 1; number <= kLines; ++number) {
        Node& line = potatoPart(kLine, number);
        if (line.opacity() <= OPACITY_ARMED || !getIsClickNode(line, tip)) continue;
        onPlayEffect(kCutSound);
        line.stopActions();
        line.setVisible(false);
        freePiece(number);
        if (number < kLines) {
            potatoPart(kLine, number + 1).run(blink(OPACITY_SILHOUETTE));
        } else {
            freePiece(kPieces);
        }
    }
}

void TuDouNiView::freePiece(int number) {
    potatoPart(kSegment, number).setVisible(false);
    potatoPart(kPiece, number).setOpacity(OPACITY_DONE);
}

bool TuDouNiView::isCutUp() const {
    return potatoPart(kPiece, kPieces).opacity() == OPACITY_DONE;
}

void TuDouNiView::swapKnifeForBowl() {
    const auto bringInBowl = [this] { part(kBowl).run(comeIn(wanPos_)); };
    part(kKnife).run(
        sequence({delay(kKnifeLingerSeconds), slideOut(part(kKnife), kOffStageRight), call(bringInBowl)}));
}

void TuDouNiView::dropPiece(const Touch& touch) {
    for (Node* chunk : part(kBowl).childrenNamed(kChunk)) {
        if (!isFreeTarget(*chunk, touch.location)) continue;
        acceptDrop(*chunk, kChunkSound);
        return;
    }
}

void TuDouNiView::bringInMasher() {
    const auto hint = [this] {
        if (isArmed(kMasherInBowl)) effects().addMoveHead(part(kMasher), part(kMasherInBowl));
    };
    part(kMasher).run(sequence({comeIn(saoZiPos_), call(hint)}));
}

void TuDouNiView::startMashing() {
    effects().removeClickHead();
    Node& masher = part(kMasherInBowl);
    masher.setOpacity(OPACITY_USED);
    sound().onPlayLoopEffect(kMashingLoop);
    masher.run(repeat(kHops, jumpTo(kHopSeconds, masher.position(), kHopHeight)));
    part(kMash).run(sequence({fadeTo(kMashingSeconds, OPACITY_DONE), call([this] { onMashed(); })}));
}

void TuDouNiView::onMashed() {
    sound().onStopLoopEffect(kMashingLoop);
    for (Node* chunk : part(kBowl).childrenNamed(kChunk)) chunk->setOpacity(OPACITY_ARMED);
    Node& masher = part(kMasherInBowl);
    masher.run(sequence({slideOut(masher, kOffStageRight), call([this] { playRecipeDone(); }),
                         delay(kAdmireSeconds), call([this] { onEnd(); })}));
}

}  // namespace babbelwin
