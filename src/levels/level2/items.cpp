/*
 * Sends items along their lanes and finds those still to be caught. An item is a child of its lane
 * and is moved and removed by its own actions, so no separate list is kept and the finders read
 * the lanes afresh on each call.
 */
#include "levels/level2/items.h"

#include "framework/game.h"

namespace babbelwin::playground {

Sprite& addItem(Node& lane, const ItemStream& stream, int kind) {
    Sprite& item = lane.add(create<Sprite>(numbered(stream.pictures, kind, ".png")));
    item.setPosition(lane.size().middle());
    item.run(sequence({moveBy(stream.seconds, {0, stream.rise}), removeSelf()}));
    return item;
}

Sprite& addItemInItsLane(const Node& lanes, const ItemStream& stream) {
    const int kind = dice().between(1, stream.kinds);
    // The kind picks both the picture and the lane: kind 3 needs a lane tagged 3.
    return addItem(lanes.partTagged(kind), stream, kind);
}

// The lane owns the items. The pointers are for use at once, since an item is removed when its way
// ends.
std::vector<Sprite*> itemsInLane(const Node& lane) {
    std::vector<Sprite*> items;
    for (Node* item : lane.children()) {
        if (item->isVisible()) items.push_back(&item->as<Sprite>());
    }
    return items;
}

std::vector<Sprite*> itemsInLanes(const Node& lanes) {
    std::vector<Sprite*> items;
    for (const Node* lane : lanes.children()) {
        for (Sprite* item : itemsInLane(*lane)) items.push_back(item);
    }
    return items;
}

}  // namespace babbelwin::playground
