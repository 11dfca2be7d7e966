#pragma once

#include "levels/common/save_face_view.h"

namespace babbelwin {

enum class GameNumber { Picker = 1, Trampoline, GuessTheNumber, Swing, Seesaw, ThrowBall, CatchBalloons };

// Level 2, the playground. It holds one view at a time: the picker or one of the six games.
class Level2View : public SaveFaceView {
public:
    static constexpr int kFinished = 100;  // the level's progress at its end

    // What follows Next: the map if the level is finished, otherwise the picker.
    static void afterNext();

    void setGameNumber(GameNumber number) { gameNumber_ = number; }
    // Opens the view that the number names.
    void onDecodeNext();

protected:
    void onRun() override;
    void onExit() override;

private:
    void open(const Ref<Node>& view);
    void onAddSelectGame();
    void onAddBengChuang();
    void onAddCaiShuZi();
    void onAddQiuQian();
    void onAddQiaoQiaoBan();
    void onAddTouLan();     // toulan: shooting at the basket
    void onAddZhuaPiQiu();  // piqiu: rubber ball

    GameNumber gameNumber_ = GameNumber::Picker;
};

}  // namespace babbelwin
