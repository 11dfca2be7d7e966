// The bedroom's bubbles: they drift, a tap pops one, and a tap on the bubble maker blows another.
#include "levels/common/motions.h"
#include "levels/level6/level6_view.h"
#include "levels/level6/room.h"

namespace babbelwin {
namespace {

using namespace bedtime;

constexpr std::string_view kBubbleMaker = "shiyong/paopao";
constexpr std::string_view kSpout = "shiyong/paopao_vec";

constexpr int kBubblePictures = 4;
// Every bubble is drawn in each frame and sent off afresh at each tap, so a toddler who taps on and on would
// slow the room down without end. This many fill a quarter of it.
constexpr std::size_t kMostBubbles = 24;
constexpr float kTurnDegrees = 360;
constexpr float kTurnSeconds = 15;

}  // namespace

void Level6View::addPaoPaoAction(Node* node) {
    if (node == nullptr) return;
    node->setVisible(true);
    const Vec2 target = part(kBubbles).toLocal(anywhereIn(windowSize()));
    node->run(rotateBy(kTurnSeconds, dice().below(2) == 0 ? kTurnDegrees : -kTurnDegrees));
    node->run(sequence({strollTo(*node, target), call([this, node] { addPaoPaoAction(node); })}));
}

void Level6View::stirBubbles() {
    for (Node* bubble : part(kBubbles).children()) {
        bubble->stopActions();
        addPaoPaoAction(bubble);
    }
}

bool Level6View::popBubble(Vec2 point) {
    Node* bubble = firstHit(part(kBubbles).children(), point);
    if (bubble == nullptr) return false;
    burstBubble(*bubble);
    return true;
}

void Level6View::burstBubble(Node& bubble) {
    onPlayEffect("paopaopo.mp3");  // po: burst
    effects().addParticle("particle_paopao.plist", bubble);
    bubble.remove();
}

// In a full room the oldest bubble bursts to make way for the new one.
void Level6View::blowBubble(Vec2 point) {
    const Node& maker = part(kBubbleMaker);
    if (maker.opacity() != OPACITY_DONE || !getIsClickNode(maker, point)) return;
    if (part(kBubbles).children().size() >= kMostBubbles) burstBubble(*part(kBubbles).children().front());
    const std::string picture =
        numbered("cg_6/cg_shiyong/paopao", dice().between(1, kBubblePictures), "_1.png");
    part(kBubbles).add(create<Sprite>(picture)).setPosition(part(kSpout).position());
    stirBubbles();
}

}  // namespace babbelwin
