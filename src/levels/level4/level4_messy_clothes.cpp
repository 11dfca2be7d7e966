// The first stage: two messy pieces ("luanyifu") are pulled off, one after the other.
// A piece is marked when its turn has come.
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level4/level4_tool_view.h"
#include "levels/level4/level4_view.h"

namespace babbelwin {
namespace {

constexpr std::string_view kFirstPiece = "bb1/luanyifu2";
constexpr float kFirstHintWait = 1;
constexpr float kPutAwaySeconds = 0.5F;

std::string_view secondPiece() {
    return isTwins() ? "bb2/luanyifu1" : "bb1/luanyifu1";
}

const Node& placeOf(const Node& piece) {
    return piece.parent()->part(piece.name() + "_");
}

void offer(Node& piece) {
    effects().addMoveHead(piece, placeOf(piece));
    piece.setTag(TAG_MARKED);
}

}  // namespace

void Level4View::startMessyClothes() {
    part(kFirstPiece).run(forever(wiggle()));
    part(secondPiece()).run(forever(wiggle()));
    getUINode()->after(kFirstHintWait, [this] { offer(part(kFirstPiece)); });
}

bool Level4View::grabMessyPiece(const Touch& touch) {
    for (const std::string_view path : {kFirstPiece, secondPiece()}) {
        Node* piece = getUINode()->find(path);
        if (!getIsClickNode(piece, touch.location) || piece->tag() != TAG_MARKED) continue;
        effects().removeMoveHead();
        piece->stopActions();
        beginDrag(*piece, touch);
        return true;
    }
    return false;
}

// Wherever it is let go, the piece is put away.
void Level4View::onTouchEnded(const Touch& /*touch*/) {
    Node* piece = getDropNode();
    if (piece == nullptr) return;
    onPlayEffect("yizouyifu.mp3");  // clothes taken away
    effects().removeMoveHead();
    piece->run(sequence({moveTo(kPutAwaySeconds, placeOf(*piece).position()),
                         call([this, piece] { onMessyPieceGone(*piece); })}));
    finishDrag();
}

void Level4View::onMessyPieceGone(Node& piece) {
    if (Node& second = part(secondPiece()); &piece != &second) {
        piece.remove();
        offer(second);
    } else if (isTwins()) {
        showTwinButtons();
    } else {
        Level4ToolView::Level4ToolViewInstance->bringIn();
    }
}

}  // namespace babbelwin
