/*
 * Keeps a trophy's new place and brings up the popup for one that is waiting to be presented.
 */
#include "framework/state/records.h"

#include "framework/layers/effect_layer.h"
#include "framework/state/local_manager.h"
#include "framework/wiring.h"

namespace babbelwin {

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    // Ids count from 1 and indexes from 0; an id outside the table changes and writes nothing.
    if (!has(id)) return;
    records()[id - 1].x = x;
    records()[id - 1].y = y;
    QuibLocalManager::onWriteLocal();
}

// The number is not cleared here, so each call adds another popup until setNewOpenTrophy(0) is
// called.
bool TrophyManager::getIsNewOpenTrophy() const {
    if (newOpenTrophy_ < 1) return false;
    addWired(QuibEffectLayer::getInstance(), Wiring::getInstance().trophyPopup);
    return true;
}

}  // namespace babbelwin
