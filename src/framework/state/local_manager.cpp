/*
 * Makes a store key from each record's id, and uses the same key to read and to write, so that one
 * method finds what the other has saved. Both go through the whole tables, whatever has changed.
 * Changing a key's form cuts the game off from what is stored under the old one.
 */
#include "framework/state/local_manager.h"

#include <string>

#include "engine/store/store.h"
#include "framework/state/data.h"
#include "framework/state/records.h"

namespace babbelwin {
namespace {

constexpr const char* kMapKey = "map";
constexpr const char* kRoleXKey = "map_role_x";
constexpr const char* kRoleYKey = "map_role_y";
constexpr int kAlwaysOpenStep = 1;

// Step 3 is kept under "map3_open"; the bare "map" is the step that the avatar stands on.
std::string key(const MAP_TYPE& step) {
    return "map" + std::to_string(step.id) + "_open";
}

std::string key(const COLLECT_TYPE& card) {
    return "collection" + std::to_string(card.id) + "_open";
}

// A trophy has three entries: for id 2 they are "trophy2_x", "trophy2_y" and "trophy2_open".
std::string key(const TROPHY_TYPE& trophy, const char* suffix) {
    return "trophy" + std::to_string(trophy.id) + suffix;
}

}  // namespace

void QuibLocalManager::onReadLocal() {
    QuibData& data = QuibData::getInstance();
    data.setMapRoleX(store().getFloat(kRoleXKey));
    data.setMapRoleY(store().getFloat(kRoleYKey));
    data.setMap(store().getInt(kMapKey));
    // The records are changed in place. Their ids come from the tables' constructors, not from the
    // store, and must be there before a key can be made.
    for (MAP_TYPE& step : MapManager::getInstance().records()) {
        // Step 1 is open whatever the store holds, so that there is a place to start from before
        // anything has been saved.
        step.open = step.id == kAlwaysOpenStep || store().getBool(key(step));
    }
    for (COLLECT_TYPE& card : CollectionManager::getInstance().records())
        card.open = store().getBool(key(card));
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance().records()) {
        trophy.x = store().getInt(key(trophy, "_x"));
        trophy.y = store().getInt(key(trophy, "_y"));
        trophy.open = store().getBool(key(trophy, "_open"));
    }
}

// Call it only after onReadLocal has run once: until then the tables hold nothing but closed
// records, which would be written over the saved progress.
void QuibLocalManager::onWriteLocal() {
    const QuibData& data = QuibData::getInstance();
    store().setFloat(kRoleXKey, data.getMapRoleX());
    store().setFloat(kRoleYKey, data.getMapRoleY());
    store().setInt(kMapKey, data.getMap());
    for (const MAP_TYPE& step : MapManager::getInstance().records()) store().setBool(key(step), step.open);
    for (const COLLECT_TYPE& card : CollectionManager::getInstance().records()) {
        store().setBool(key(card), card.open);
    }
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance().records()) {
        store().setInt(key(trophy, "_x"), trophy.x);
        store().setInt(key(trophy, "_y"), trophy.y);
        store().setBool(key(trophy, "_open"), trophy.open);
    }
}

}  // namespace babbelwin
