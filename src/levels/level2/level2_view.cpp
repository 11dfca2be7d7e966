/*
 * Shows one view of the level at a time and chooses the one that follows. A game number is set
 * first, then onDecodeNext opens the view it names. Opening any view sets the number back to the
 * picker, so the next call leads there unless another number has been set meanwhile. The progress
 * in the game data is cleared when the level starts, and afterNext reads it to choose between the
 * map and the next view.
 */
#include "levels/level2/level2_view.h"

#include "framework/game.h"
#include "levels/level2/beng_chuang_view.h"
#include "levels/level2/cai_shu_zi_view.h"
#include "levels/level2/qiao_qiao_ban_view.h"
#include "levels/level2/qiu_qian_view.h"
#include "levels/level2/select_game.h"
#include "levels/level2/tou_qiu_view.h"
#include "levels/level2/zhua_qiu_view.h"

namespace babbelwin {

// Static, so it looks up the level itself, and does nothing if the current view is not this level.
void Level2View::afterNext() {
    auto* level = QuibMainLayer::currentView<Level2View>();
    if (level == nullptr) return;
    // Both are needed: the progress must be exactly 100, as after five awards of 20 or four of 25,
    // and the level's own flag must be set.
    if (gameData().getLoadCount() == kFinished && gameData().getLevel2WanChen()) {
        screens().changeScene(SCENE_MAP, true);
    } else {
        level->onDecodeNext();
    }
}

void Level2View::onRun() {
    gameData().setLoadCount(0);
    gameData().setLevel2WanChen(false);
    onAddSelectGame();
}

void Level2View::onExit() {
    SaveFaceView::onExit();
    effects().removeMoveHead();
}

void Level2View::open(const Ref<Node>& view) {
    // This is why setGameNumber has to come before onDecodeNext. With Swing set, the first call
    // opens the swing and resets the number here, and a second call opens the picker.
    gameNumber_ = GameNumber::Picker;  // where the next Next leads
    removeChildren();
    add(view);
}

void Level2View::onAddSelectGame() {
    open(create<SelectGame>());
    QuibSoundManager::onPreloadEffect("juanchi.mp3");  // tape measure
    QuibSoundManager::onPreloadEffect("jiandao.mp3");  // scissors
}

void Level2View::onAddBengChuang() {
    open(BengChuangView::create());
}

void Level2View::onAddCaiShuZi() {
    open(create<CaiShuZiView>());
}

void Level2View::onAddQiuQian() {
    open(create<QiuQianView>());
}

void Level2View::onAddQiaoQiaoBan() {
    open(create<QiaoQiaoBanView>());
}

void Level2View::onAddTouLan() {
    open(create<TouQiuView>());
}

void Level2View::onAddZhuaPiQiu() {
    open(create<ZhuaQiuView>());
}

void Level2View::onDecodeNext() {
    switch (gameNumber_) {
        case GameNumber::Picker:
            return onAddSelectGame();
        case GameNumber::Trampoline:
            return onAddBengChuang();
        case GameNumber::GuessTheNumber:
            return onAddCaiShuZi();
        case GameNumber::Swing:
            return onAddQiuQian();
        case GameNumber::Seesaw:
            return onAddQiaoQiaoBan();
        case GameNumber::ThrowBall:
            return onAddTouLan();
        case GameNumber::CatchBalloons:
            return onAddZhuaPiQiu();
    }
}

}  // namespace babbelwin
