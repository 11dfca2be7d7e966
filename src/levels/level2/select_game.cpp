/*
 * Shows the boards, drifts two clouds behind them for as long as the view lives, and turns the
 * saved load count into the progress bar. A tap on a board drops the frame first, and only the end
 * of that drop hands the game's number to the level. When the count reaches the finished mark, the
 * next button appears and the level is recorded as done.
 */
#include "levels/level2/select_game.h"

#include <map>

#include "framework/game.h"
#include "levels/common/progress_group.h"
#include "levels/level2/level2_view.h"

namespace babbelwin {
namespace {

// renshu: knowing the numbers; zhuaqiqiu: catching balloons
const std::map<std::string_view, GameNumber> kBoards{
    {"bengchuang", GameNumber::Trampoline}, {"renshu", GameNumber::GuessTheNumber},
    {"qiuqian", GameNumber::Swing},         {"qiaoqiaoban", GameNumber::Seesaw},
    {"touqiu", GameNumber::ThrowBall},      {"zhuaqiqiu", GameNumber::CatchBalloons},
};

constexpr std::string_view kFrame = "kuang";  // frame
constexpr Vec2 kFrameDrop{0, -200};
constexpr float kFrameDropSeconds = 0.5F;

constexpr std::string_view kFirstCloud = "cg_yun1";
constexpr std::string_view kSecondCloud = "cg_yun2";
constexpr Vec2 kFirstCloudWay{-1200, -0.5F};
constexpr Vec2 kSecondCloudWay{-1200, 0};
// This wait is part of the loop, so it comes back each round: the second cloud needs 10 + 24.1 +
// 1.5 = 35.6 s for a round, the first 25.6 s.
constexpr float kSecondCloudWait = 10;
constexpr float kCloudSeconds = 24.1F;
constexpr float kCloudRestSeconds = 1.5F;

void drift(Node& cloud, Vec2 home, Vec2 way, float wait) {
    cloud.run(forever(
        sequence({delay(wait), moveTo(kCloudSeconds, home + way), placeAt(home), delay(kCloudRestSeconds)})));
}

void openGame(GameNumber number) {
    auto* level = QuibMainLayer::currentView<Level2View>();
    // The callback runs after the drop, when the level may no longer be the current view.
    if (level == nullptr) return;
    level->setGameNumber(number);
    level->onDecodeNext();
}

}  // namespace

void SelectGame::onIntroEnd() {
    addUI(liveLayout(isTwins() ? "2_ui_0.csb" : "2_ui.csb"));
    addYunCaiAction();
    addJinDuTiao();
}

void SelectGame::addYunCaiAction() {
    // Both homes are read before the clouds start to move, since drift puts each cloud back there
    // after every crossing.
    yun1Pos_ = part(kFirstCloud).position();
    yun2Pos_ = part(kSecondCloud).position();
    drift(part(kFirstCloud), yun1Pos_, kFirstCloudWay, 0);
    drift(part(kSecondCloud), yun2Pos_, kSecondCloudWay, kSecondCloudWait);
}

void SelectGame::addJinDuTiao() {
    const int progress = gameData().getLoadCount();
    showProgress(part(kProgressGroup), static_cast<float>(progress));
    // With the button already visible there is nothing left to do, so the button and the record
    // are set together, once.
    if (progress != Level2View::kFinished || buttons().isNextVisible()) return;
    buttons().onNextVisible(true);
    gameData().setLevel2WanChen(true);
}

// The first board to be tapped wins: its game removes the picker, and the later slides with it.
bool SelectGame::onTouchBegan(const Touch& touch) {
    if (getUINode() == nullptr) return false;
    Node& frame = part(kFrame);
    for (const Node* child : frame.children()) {
        const auto board = kBoards.find(child->name());
        // The frame also may hold children that are not boards; the lookup must be tested before
        // board->second is used.
        if (board == kBoards.end() || !getIsClickNode(*child, touch.location)) continue;
        frame.run(sequence({moveTo(kFrameDropSeconds, frame.position() + kFrameDrop, Ease::BackIn),
                            call([number = board->second] { openGame(number); })}));
    }
    return false;
}

}  // namespace babbelwin
