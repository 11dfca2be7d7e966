/*
 * Walks a node tree depth first and builds an overlay of outlines, anchor dots and labels from it.
 * The shapes are sprites of one shared white pixel, stretched and tinted, and placed by window
 * coordinates read during the walk. Rectangles of earlier labels are remembered so that later ones
 * can move clear of them.
 */
#include "node_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace babbelwin {
namespace {

constexpr Color kShownColor{214, 24, 96};
constexpr Color kHiddenColor{24, 96, 214};
constexpr float kLineWidth = 1;
constexpr Size kAnchorDot{5, 5};
constexpr float kFontSize = 12;
constexpr int kLabelZ = 1;

class NodeBoxes : public Node {
public:
    void markBelow(const Node& parent) {
        for (const Node* node : parent.children()) {
            // A node with neither name nor tag gets no mark, but its children are still visited.
            if (!node->name().empty() || node->tag() != kNoTag) mark(*node);
            markBelow(*node);
        }
    }

private:
    void mark(const Node& node) {
        // A node at opacity 0 counts as hidden even when isShown is true.
        const Color color = node.isShown() && node.opacity() > 0 ? kShownColor : kHiddenColor;
        const Rect box = node.windowBox();
        fill({box.origin, {box.size.width, kLineWidth}}, color);
        fill({box.origin, {kLineWidth, box.size.height}}, color);
        // The top and right lines begin on the far edge, so they lie just outside: a box from 0 to
        // 10 has its right line from 10 to 11.
        fill({{box.left(), box.top()}, {box.size.width, kLineWidth}}, color);
        fill({{box.right(), box.bottom()}, {kLineWidth, box.size.height}}, color);
        fill(Rect::around(node.windowPosition(), kAnchorDot), color);
        const std::string tag = node.tag() == kNoTag ? "" : " #" + std::to_string(node.tag());
        label(node.name() + tag, {box.left(), box.top()}, color);
    }

    void label(const std::string& words, Vec2 topLeft, Color color) {
        const auto text = create<Text>(words, kFontSize);
        const Size size = text->size();
        Rect place{{topLeft.x, topLeft.y - size.height}, size};
        // Holds place by reference, so each round of the loop tests the moved rectangle against
        // all labels again. If one 14 high at y 86 is taken, the next try is at 71, leaving a gap
        // of 1.
        const auto isTaken = [&](const Rect& other) { return other.overlaps(place); };
        while (std::any_of(labels_.begin(), labels_.end(), isTaken)) place.origin.y -= size.height + 1;
        labels_.push_back(place);
        fill(place, color, kLabelZ);
        add(text, kLabelZ).setPosition(place.middle());
    }

    void fill(const Rect& area, Color color, int z = 0) {
        Sprite& patch = add(create<Sprite>(white_), z);
        patch.setSize(area.size);
        patch.setPosition(area.middle());
        patch.setTint(color);
    }

    Ref<Texture> white_ = Texture::fromImage({1, 1, {kWhite.r, kWhite.g, kWhite.b, kOpaque}});
    std::vector<Rect> labels_;
};

}  // namespace

Ref<Node> makeNodeBoxes(const Node& root) {
    auto boxes = create<NodeBoxes>();
    boxes->markBelow(root);
    return boxes;
}

}  // namespace babbelwin
