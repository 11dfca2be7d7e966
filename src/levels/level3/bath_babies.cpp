// The babies arrive, go into the tub and come out of it.
#include <algorithm>

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level3/level3_view.h"

namespace babbelwin {
using namespace bath;
namespace {

constexpr float kEntranceWaitSeconds = 1;
constexpr float kDripSecondsPerTag = 0.2F;
constexpr std::string_view kCryingLoop = "bbku1.mp3";

Ref<Layout> loadBaby(std::string_view file) {
    return QuibReaderManager::getActionNodeFromStudio(file, ALIGN_BOTTOM_CENTER, SCALE_SMALL);
}

// Used on the bubbles each time a crying baby is built, because a newly loaded node does not carry
// over what was set on the one before.
void arm(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->setOpacity(OPACITY_ARMED);
}

// The anchor's tag sets the rhythm.
void startDripping(Node& anchor) {
    // The drop begins in the middle of its anchor, runs down, and jumps back there. The wait is
    // inside the loop: tag 3 waits 0.6 s before every fall, tag 0 not at all, so neighbouring
    // drops fall out of step.
    const Vec2 start = anchor.size().middle();
    Sprite& drop = anchor.add(create<Sprite>("cg_3/cg_shiyong/cg_shuizhu.png"));
    drop.setPosition(start);
    drop.run(forever(sequence({delay(static_cast<float>(anchor.tag()) * kDripSecondsPerTag),
                               moveBy(kRunOffSeconds, {0, -kRunOffDepth}), placeAt(start)})));
}

}  // namespace

std::vector<Node*> Level3View::Baby::bubbles() const {
    return face().part("paopao").children();  // bubbles
}

std::vector<Node*> Level3View::Baby::dropAnchors() const {
    // Needs huLiNode, so seatOnMat must have run for this baby.
    return huLiNode->part(parts.bathedName).part("face/shuizhu").children();  // water drops
}

Level3View::Baby* Level3View::babyOf(const Node* node) {
    const auto found = std::find_if(babies_.begin(), babies_.end(), [node](const Baby& baby) {
        // kuNode is tested first because crying() is reached through it. The result points into
        // babies_ and is null if the node is no crying baby.
        return baby.kuNode && &baby.crying() == node;
    });
    return found != babies_.end() ? &*found : nullptr;
}

void Level3View::onAddDanRen() {
    for (Baby& baby : babies_) bringIn(baby);
}

void Level3View::bringIn(Baby& baby) {
    baby.kuNode = add(loadBaby(baby.parts.cryingFile));
    arm(baby.bubbles());
    Node& node = baby.crying();
    if (isTwins()) node.setPosition(part(baby.parts.place).position());
    // Kept before the slide moves the node away; seatOnMat later puts a twin back at this
    // position.
    baby.bbPos = node.position();
    // Only the first baby starts the crying, so twins share one loop.
    const auto arrive = [this, &node, cries = &baby == &babies_.front()] {
        if (cries) sound().onPlayLoopEffect(kCryingLoop);
        // Picking a baby up takes the hint away, so one shown now would stay for the whole bath.
        if (getClickNode() != &node) effects().addMoveHead(node, part(kTubMiddle));
    };
    // A baby alone starts from its own x and so has no way to slide, but still goes through the
    // wait and then arrive.
    const float fromX = isTwins() ? beyondWindow(node, baby.parts.entranceX) : node.x();
    slideIn(node, fromX, arrive, kEntranceWaitSeconds);
}

bool Level3View::pickUp(const Baby& baby, Vec2 point) {
    // The spot turns to done once the baby is in the tub, so this also keeps a bathed baby from
    // being picked up again here.
    if (part(baby.parts.spot).opacity() != OPACITY_ARMED || !getIsClickNode(baby.crying(), point))
        return false;
    effects().removeMoveHead();
    setClickNode(&baby.crying());
    return true;
}

void Level3View::carryToTub(Baby& baby, Vec2 point) {
    // The baby goes in as soon as the finger reaches the spot, without waiting for a release.
    if (getIsClickNode(part(baby.parts.spot), point)) {
        putIntoTub(baby);
    } else {
        baby.crying().setPosition(baby.crying().toParentSpace(point));
    }
}

// The baby is built anew inside the tub, between the two layers of the water.
void Level3View::putIntoTub(Baby& baby) {
    part(baby.parts.spot).setOpacity(OPACITY_DONE);
    // The click node is the crying baby that is about to be removed, so it is let go first.
    setClickNode(nullptr);
    baby.kuNode->remove();
    Node& holder = part(baby.parts.holder);
    baby.kuNode =
        holder.add(QuibReaderManager::getActionNodeFromStudio(baby.parts.cryingFile, ALIGN_NONE, SCALE_NONE));
    arm(baby.bubbles());
    baby.crying().setPosition(holder.size().middle());
    onPlayEffect("fangrushuizhong.mp3");  // put into the water
    splash();
    // A baby alone makes the count 1 of 1 and brings the panel at once; with twins the first makes
    // 1 of 2, and the second brings it.
    if (++ruShuiCount_ == babies_.size()) offerInsectPanel(0);
}

void Level3View::splash() {
    Node& surface = part("shuihualizhi");  // shuihua: splash
    surface.add(create<ParticleSystem>("shuihua.plist")).setPosition(surface.size().middle());
}

void Level3View::openWayOut() {
    const Baby& first = babies_.front();
    // Only the first baby gets the hint, but every baby gets the marked spot and the armed place
    // that liftOut asks for.
    effects().addMoveHead(first.crying(), part(first.parts.place));
    for (const Baby& baby : babies_) {
        part(baby.parts.spot).setTag(TAG_MARKED);
        part(baby.parts.place).setOpacity(OPACITY_ARMED);
    }
}

// A touch anywhere lifts the next twin out; the only baby must be touched, or the water around it.
bool Level3View::liftOut(const Baby& baby, const Touch& touch) {
    const Node& spot = part(baby.parts.spot);
    // The place is done once its baby sits there, which rules that baby out and leaves the touch
    // to the next.
    if (spot.tag() != TAG_MARKED || part(baby.parts.place).opacity() != OPACITY_ARMED) return false;
    if (!isTwins()) {
        if (!getIsClickNode(baby.crying(), touch.location) && !getIsClickNode(spot, touch.location))
            return false;
        effects().removeMoveHead();
    }
    beginDrag(baby.crying(), touch, baby.parts.carriedPicture);
    return true;
}

void Level3View::carryToMat(Baby& baby, Vec2 point) {
    Node& place = part(baby.parts.place);
    if (!getIsClickNode(place, point)) return;
    place.setOpacity(OPACITY_DONE);
    getDropingView()->setVisible(false);
    effects().removeMoveHead();
    // There is one loop for all babies, so the crying ends with the first one out. For the second
    // twin this changes nothing.
    sound().onStopLoopEffect(kCryingLoop);
    if (!isTwins()) splash();
    // Must come before the drops: their anchors are inside the node that is built here.
    seatOnMat(baby, baby.parts.wetFile);
    for (Node* anchor : baby.dropAnchors()) startDripping(*anchor);
    // The towel waits for the last baby in the list; a baby alone is both first and last.
    if (&baby == &babies_.back()) addTool(kTowel);
}

void Level3View::seatOnMat(Baby& baby, std::string_view file) {
    // A later call with another file swaps the baby's look, so the old node has to go first. On
    // the first call there is none.
    if (baby.huLiNode) baby.huLiNode->remove();
    baby.huLiNode = add(loadBaby(file));
    if (isTwins()) baby.huLiNode->part(baby.parts.bathedName).setPosition(baby.bbPos);
}

}  // namespace babbelwin
