// The three hints that tell a child what to do.
#include <map>

#include "framework/game.h"
#include "framework/layers/effect_layer.h"

namespace babbelwin {
namespace {

constexpr int kHeadZ = 101;

constexpr float kArrowScale = 0.5F;
constexpr float kArrowGlide = 30;
constexpr float kArrowGlideSeconds = 1;
constexpr Vec2 kArrowTip{0.5F, 0};

// tishi: hint; gongju: tool
constexpr const char* kFingerUp = "tishi1_gongju.png";
constexpr const char* kFingerDown = "tishi2_gongju.png";
constexpr Vec2 kFingertip{0.25F, 0.7F};
constexpr float kFingerFrameSeconds = 0.3F;

// The hand hangs to the right of its fingertip and below it.
constexpr Vec2 kHandTip{0.2F, 1};
constexpr float kHandSlideSeconds = 1;
constexpr float kHandReturnSeconds = 0.01F;

struct ArrowPlace {
    Vec2 side;  // from the node's middle, in halves of its size
    float rotation = 0;
};

const std::map<HEADPOSITION, ArrowPlace> kArrowPlaces{
    {HEAD_LEFT_TOP, {{-1, 1}, -40}},     {HEAD_LEFT_BOTTOM, {{-1, -1}, -140}}, {HEAD_RIGHT_TOP, {{1, 1}, 40}},
    {HEAD_RIGHT_BOTTOM, {{1, -1}, 140}}, {HEAD_CENTER, {{0, 0}, 0}},           {HEAD_TOP, {{0, 1}, 0}},
    {HEAD_BOTTOM, {{0, -1}, 180}},
};

// The side from which the arrow comes.
const std::map<HEADMOVE, Vec2> kArrowStarts{
    {HEADMOVE_UP, {0, -1}},       {HEADMOVE_DOWN, {0, 1}},       {HEADMOVE_UP_LEFT, {1, -1}},
    {HEADMOVE_DOWN_LEFT, {1, 1}}, {HEADMOVE_UP_RIGHT, {-1, -1}}, {HEADMOVE_DOWN_RIGHT, {-1, 1}},
};

Size sizeOnScreen(const Node& node) {
    return {node.size().width * QuibScreenManager::getScreenNodeScaleX(node),
            node.size().height * QuibScreenManager::getScreenNodeScaleY(node)};
}

void placeArrow(Node& arrow, const Node& target, HEADPOSITION position, bool pushOut) {
    const auto found = kArrowPlaces.find(position);
    if (found == kArrowPlaces.end()) return;
    const Vec2 fraction = found->second.side * 0.5F;
    Vec2 place = target.windowPosition() + sizeOnScreen(target).at(fraction);
    if (pushOut && position == HEAD_LEFT_TOP) place = place + sizeOnScreen(arrow).at(fraction);
    if (position == HEAD_TOP) arrow.setAnchor(kArrowTip);
    arrow.setPosition(place);
    arrow.setRotation(found->second.rotation);
}

Vec2 fingerPlace(const Node& target, HEADPOSITION position) {
    Vec2 fromAnchor;
    if (position == HEAD_CENTER) fromAnchor = kMiddleAnchor - target.anchor();
    if (position == HEAD_RIGHT) fromAnchor.x = 1 - target.anchor().x;
    return target.windowPosition() + sizeOnScreen(target).at(fromAnchor);
}

// What the hand covers over its whole slide: the box around where it starts and where it ends.
Rect slideCover(Node& hand, Vec2 from, Vec2 to) {
    hand.setPosition(to);
    const Rect end = hand.windowBox();
    hand.setPosition(from);
    return hand.windowBox().covering(end);
}

bool fitsAcross(const Rect& box) {
    return box.left() >= 0 && box.right() <= windowSize().width;
}

bool fitsUpright(const Rect& box) {
    return box.bottom() >= 0 && box.top() <= windowSize().height;
}

// A thing near an edge of the window would leave part of the hand outside it, so there the hand hangs to the
// other side of its fingertip, mirrored, if it is whole so. The fingertip and its path stay as they are.
void hangInsideWindow(Node& hand, Vec2 from, Vec2 to) {
    const Vec2 scale{hand.scaleX(), hand.scaleY()};
    const Rect hanging = slideCover(hand, from, to);
    hand.setScale(Vec2{-scale.x, -scale.y});
    const Rect mirrored = slideCover(hand, from, to);
    const bool mirrorsAcross = !fitsAcross(hanging) && fitsAcross(mirrored);
    const bool mirrorsUpright = !fitsUpright(hanging) && fitsUpright(mirrored);
    hand.setScale(Vec2{mirrorsAcross ? -scale.x : scale.x, mirrorsUpright ? -scale.y : scale.y});
}

}  // namespace

void QuibEffectLayer::addInstructHead(const Node& node, HEADPOSITION position, HEADMOVE move, bool pushOut) {
    Node& arrow = addHead(kInstructHeadName, "jiantou.png");  // arrow
    arrow.setScale(fitScale() * kArrowScale);
    placeArrow(arrow, node, position, pushOut);
    const Vec2 side = kArrowStarts.contains(move) ? kArrowStarts.at(move) : Vec2{};
    const Vec2 place = arrow.position();
    arrow.run(forever(sequence({placeAt(place + side * kArrowGlide), moveTo(kArrowGlideSeconds, place)})));
}

void QuibEffectLayer::addClickHead(const Node& node, HEADPOSITION position) {
    Node& finger = addHead(kClickHeadName, kFingerUp);
    finger.setAnchor(kFingertip);
    finger.setPosition(toLocal(fingerPlace(node, position)));
    finger.run(forever(showFrames({kFingerUp, kFingerDown}, kFingerFrameSeconds)));
}

void QuibEffectLayer::addMoveHead(Vec2 from, Vec2 to) {
    Node& hand = addHead(kMoveHeadName, "head.png");
    hand.setAnchor(kHandTip);
    hangInsideWindow(hand, from, to);
    hand.run(forever(sequence({moveTo(kHandSlideSeconds, to), moveTo(kHandReturnSeconds, from)})));
}

void QuibEffectLayer::removeHeads() {
    removeInstructHead();
    removeClickHead();
    removeMoveHead();
}

Node& QuibEffectLayer::addHead(std::string_view name, std::string_view picture) {
    removeHead(name);
    Sprite& head = add(create<Sprite>(picture), kHeadZ);
    head.setName(name);
    head.setScale(fitScale());
    return head;
}

void QuibEffectLayer::removeHead(std::string_view name) const {
    if (Node* head = find(name)) head->remove();
}

}  // namespace babbelwin
