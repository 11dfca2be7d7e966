/*
 * Runs the trip one step at a time, with a single step view as the child. Starting a step also
 * records the one that follows, and onDecodeNext() goes by that record: building, packing,
 * driving, studio, then the map.
 */
#include "levels/level5/level5_view.h"

#include "framework/game.h"
#include "levels/level5/kai_che_view.h"
#include "levels/level5/show_view.h"
#include "levels/level5/wu_pin_view.h"
#include "levels/level5/zu_zhuang_che_view.h"

namespace babbelwin {

void Level5View::onDecodeNext() {
    switch (nextStep_) {
        case Step::Map:
            screens().changeScene(SCENE_MAP, true);
            break;
        case Step::Packing:
            onAddWuPin();
            break;
        case Step::Driving:
            onAddKaiChe();
            break;
        case Step::Studio:
            onAddShow();
            break;
    }
}

void Level5View::onExit() {
    SaveFaceView::onExit();
    effects().removeMoveHead();
}

void Level5View::beginStep(Step following) {
    nextStep_ = following;
    // Clears the old step before the caller adds its new one; called after add(), it would remove
    // the new view too.
    removeChildren();
    buttons().onNextVisible(false);
}

void Level5View::onAddZuZhuangChe() {
    beginStep(Step::Packing);
    add(create<ZuZhuangCheView>());
}

void Level5View::onAddWuPin() {
    beginStep(Step::Driving);
    add(create<WuPinView>());
}

void Level5View::onAddKaiChe() {
    beginStep(Step::Studio);
    add(create<KaiCheView>());
}

void Level5View::onAddShow() {
    beginStep(Step::Map);
    // Must follow beginStep(), which hides the button.
    buttons().onNextVisible(true);  // the studio has no goal
    add(create<ShowView>());
}

}  // namespace babbelwin
