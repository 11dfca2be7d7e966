#include "levels/level2/select_game.h"

#include <map>

#include "framework/game.h"
#include "levels/common/progress_group.h"
#include "levels/level2/level2_view.h"

namespace babbelwin {
namespace {

const std::map<std::string_view, GameNumber> kBoards{
    {"bengchuang", GameNumber::Trampoline}, {"renshu", GameNumber::GuessTheNumber},
    {"qiuqian", GameNumber::Swing},         {"qiaoqiaoban", GameNumber::Seesaw},
    {"touqiu", GameNumber::ThrowBall},      {"zhuaqiqiu", GameNumber::CatchBalloons},
};

constexpr Vec2 kFrameDrop{0, -200};
constexpr float kFrameDropSeconds = 0.5F;

constexpr Vec2 kFirstCloudWay{-1200, -0.5F};
constexpr Vec2 kSecondCloudWay{-1200, 0};
constexpr float kSecondCloudWait = 10;
constexpr float kCloudSeconds = 24.1F;
constexpr float kCloudRestSeconds = 1.5F;

void drift(Node& cloud, Vec2 way, float wait) {
    const Vec2 home = cloud.position();
    cloud.run(forever(
        sequence({delay(wait), moveTo(kCloudSeconds, home + way), placeAt(home), delay(kCloudRestSeconds)})));
}

void openGame(GameNumber number) {
    auto* level = QuibMainLayer::currentView<Level2View>();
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

// yuncai: clouds
void SelectGame::addYunCaiAction() {
    drift(part("cg_yun1"), kFirstCloudWay, 0);
    drift(part("cg_yun2"), kSecondCloudWay, kSecondCloudWait);
}

void SelectGame::addJinDuTiao() {
    const int progress = gameData().getLoadCount();
    showProgress(part("jindutiao"), static_cast<float>(progress));
    if (progress != Level2View::kFinished || buttons().isNextVisible()) return;
    buttons().onNextVisible(true);
    gameData().setLevel2WanChen(true);
}

// The first board to be tapped wins: its game removes the picker, and the later slides with it.
bool SelectGame::onTouchBegan(const Touch& touch) {
    if (getUINode() == nullptr) return false;
    Node& frame = part("kuang");
    for (const Node* child : frame.children()) {
        const auto board = kBoards.find(child->name());
        if (board == kBoards.end() || !getIsClickNode(*child, touch.location)) continue;
        frame.run(sequence({moveTo(kFrameDropSeconds, frame.position() + kFrameDrop, Ease::BackIn),
                            call([number = board->second] { openGame(number); })}));
    }
    return false;
}

}  // namespace babbelwin
