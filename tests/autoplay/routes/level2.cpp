// The playground: every game that the picker offers, won by a player who reacts 0.4 s late.
#include <algorithm>
#include <cmath>
#include <utility>

#include "autoplay/route.h"
#include "levels/level2/beng_chuang_view.h"
#include "levels/level2/cai_shu_zi_view.h"
#include "levels/level2/qiao_qiao_ban_view.h"
#include "levels/level2/qiu_qian_view.h"
#include "levels/level2/select_game.h"
#include "levels/level2/tou_qiu_view.h"
#include "levels/level2/zhua_qiu_view.h"

namespace babbelwin {
namespace {

using playground::itemsInLanes;

// Spent in two ways: as a real wait before a press or a tap, and in noticedItem as the distance an
// item covers before it counts as seen.
constexpr float kReactionSeconds = 0.4F;
constexpr int kStepsPerMove = 60;  // of steering, before the toddler gets a turn
constexpr double kLimitSeconds = 2400;
constexpr float kShotPercent = 40;

// Design units, and design units a second.
constexpr float kTrampolineSpeed = 400;
constexpr float kSweetSpeed = 1000;
// About 429 a second, so with the reaction time a balloon is noticed only once it is some 171
// units up.
constexpr float kBalloonSpeed = 1500 / 3.5F;
// The sidestep from the middle of a cloud. Six tenths of it, 90 units, also sets how far below the
// top of bb1 an item still matters.
constexpr float kCloudBerth = 150;
constexpr float kCloseEnough = 40;

// In the layout's units, which are the same on every window.
Vec2 placeOf(const Node& node) {
    // Origin at the middle of the window's lower edge, so x is negative in the left half. In a
    // window 1000 wide at a scale of 2, the point (700, 300) becomes (100, 150).
    return (middleOf(node) - Vec2{windowSize().width / 2, 0}) * (1 / fitScale());
}

// The oldest item that has been in sight for the time of a reaction, and has not yet passed `lastY`.
// `speed` is upward.
const Node* noticedItem(const Node& layout, float speed, float lastY) {
    // Items enter at the bottom when they rise and at the top when they fall. At -1000 a second
    // the line lies 400 units below the top.
    const float firstY = (speed > 0 ? 0 : kDesignSize.height) + speed * kReactionSeconds;
    const Node* oldest = nullptr;
    for (const Node* item : itemsInLanes(layout.part("wupin"))) {
        const float y = placeOf(*item).y;
        // The two limits swap places with the direction of travel, hence min and max.
        if (y < std::min(firstY, lastY) || y > std::max(firstY, lastY)) continue;
        // The sign of the speed makes one test serve both directions: for falling items, y 300
        // against 500 gives -200 times a negative speed, which is positive, so the lower and older
        // one wins.
        if (oldest == nullptr || (y - placeOf(*oldest).y) * speed > 0) oldest = item;
    }
    return oldest;
}

float barOf(const Node& game, std::string_view group = "jindutiao") {
    return game.part(group).part<ProgressBar>("jindutiao/LoadingBar").percent();
}

// One visit to the playground, and what the player remembers of it.
class Visit {
public:
    explicit Visit(Player& player) : player_(player) {}

    void move();
    void look();
    void checkAtTheEnd() const;

private:
    void pick(const SelectGame& picker);
    bool startCountdown(PlaygroundGame& game);
    bool seat(Node& baby, const Node& place);
    bool hold(QuibBaseView& game, Node& part);
    void steerTo(float x);
    void holdButtonWhile(const Node& button, const std::function<bool()>& condition);

    void playTrampoline(BengChuangView& game);
    void jump(const Weak<BengChuangView>& game);
    void giveUpJump();
    void playNumbers(const CaiShuZiView& game);
    void playSwing(QiuQianView& game);
    void playSeesaw(QiaoQiaoBanView& game);
    void playThrowBall(TouQiuView& game);
    void playBalloons(ZhuaQiuView& game);

    void shot(const std::string& stage) { player_.shot(board_ + "-" + stage); }

    Player& player_;
    std::string board_;  // the last one tapped
    // Names of the boards whose game has raised the progress, not of those merely opened.
    std::set<std::string> played_;
    std::size_t boardsOnOffer_ = 0;
    // Set once and never cleared, so a single round per visit is abandoned, even if the game is
    // opened again.
    bool hasGivenUp_ = false;
    // The load count as of the last look; the difference from the current one reveals an award.
    int progress_ = 0;
    Weak<Node> lastWinner_;
};

void Visit::look() {
    // Awards are recognised by the count going up, so two awards between two looks would show as
    // one rise of the wrong size.
    const int rise = gameData().getLoadCount() - progress_;
    if (rise == 0) return;
    auto* game = findInScene<PlaygroundGame>();
    progress_ += rise;
    // Four wins of 25 or five of 20 fill the level. progress_ already includes the rise here, so
    // the limit is tested on the new total.
    player_.require(rise == (isTwins() ? 25 : 20) && progress_ <= 100, "a wrong award");
    // The null test matters: with no game in the scene and lastWinner_ empty, the two would
    // otherwise compare equal and fail.
    player_.require(game == nullptr || game != lastWinner_.get(), "a game awarded twice");
    lastWinner_ = game;
    played_.insert(board_);
    if (player_.options().mischief) return;
    player_.wait(1.2);
    shot("won");
}

void Visit::checkAtTheEnd() const {
    player_.require(progress_ == 100, "the level ended early");
    // The toddler opens games too, and may pick one twice.
    player_.require(player_.options().mischief || played_.size() == boardsOnOffer_, "a game was left out");
}

void Visit::move() {
    // Each call handles one situation and returns. The countdown is dealt with before any game is
    // played, so nothing is steered under the overlay, and the last line takes whatever view is
    // left to be the balloon game.
    auto* view = findInScene<PlaygroundView>();
    if (view == nullptr) return;
    // A view without a layout cannot be played yet. It is worth a picture only after a board has
    // been tapped.
    if (view->getUINode() == nullptr) {
        if (!board_.empty()) player_.shot("page");
        return;
    }
    if (const auto* picker = dynamic_cast<SelectGame*>(view)) return pick(*picker);
    if (startCountdown(view->as<PlaygroundGame>())) return;
    if (auto* game = dynamic_cast<BengChuangView*>(view)) return playTrampoline(*game);
    if (auto* game = dynamic_cast<CaiShuZiView*>(view)) return playNumbers(*game);
    if (auto* game = dynamic_cast<QiuQianView*>(view)) return playSwing(*game);
    if (auto* game = dynamic_cast<QiaoQiaoBanView*>(view)) return playSeesaw(*game);
    if (auto* game = dynamic_cast<TouQiuView*>(view)) return playThrowBall(*game);
    playBalloons(view->as<ZhuaQiuView>());
}

void Visit::pick(const SelectGame& picker) {
    std::vector<Node*> boards = picker.part("kuang").children();
    // Children without a name are no boards; left in, they would spoil the count that
    // checkAtTheEnd compares with played_.
    std::erase_if(boards, [](const Node* board) { return board->name().empty(); });
    boardsOnOffer_ = boards.size();
    if (played_.size() == 1) player_.shot("picker");
    const auto isNew = [this](const Node* board) { return !played_.contains(board->name()); };
    const auto found = std::find_if(boards.begin(), boards.end(), isNew);
    // The first board not yet won, or the first of all once each has been won. At least one named
    // board must exist.
    const Node& board = found != boards.end() ? **found : *boards.front();
    board_ = board.name();
    if (player_.tapIfThere(&board)) player_.wait(0.5);
}

// True for as long as the overlay is up.
bool Visit::startCountdown(PlaygroundGame& game) {
    // Held weakly and tested again after the release, because the overlay may be gone by then. The
    // result is true even while the button is still fading in, which keeps the caller from playing
    // too early.
    const Weak<ReadyGo> overlay = game.getReadyGoNode();
    if (!overlay) return false;
    player_.release();
    if (overlay && overlay->button().opacity() == OPACITY_DONE) {
        shot("go");
        player_.tap(overlay->button());
    }
    return true;
}

// True until the baby sits.
bool Visit::seat(Node& baby, const Node& place) {
    // A fully opaque place is the sign that the baby sits in it. After a drag the answer is still
    // true; the next call finds out whether the drag worked.
    if (place.opacity() == OPACITY_DONE) return false;
    // A baby out of reach or still moving is left alone until a later move.
    if (!isWithinReach(baby) || baby.hasActions()) return true;
    shot("seating-" + baby.name());
    player_.drag(baby, place);
    return true;
}

// True once the finger has hold of the part.
bool Visit::hold(QuibBaseView& game, Node& part) {
    // A finger that is down is not enough, as it may have caught nothing; the game must also
    // report a node under it.
    if (player_.isDown() && game.getClickNode() != nullptr) return true;
    // Time passes between the release and the press, so the part may vanish. False is returned
    // even after the press, and steering starts with the next move, once the catch is confirmed.
    const Weak<Node> wanted = part;
    player_.release();
    player_.wait(kReactionSeconds);
    if (wanted) player_.press(middleOf(*wanted));
    return false;
}

// A finger is never quite still, and only a moving one catches.
void Visit::steerTo(float x) {
    player_.moveToward({x + player_.random().uniform(-2, 2), player_.fingerAt().y});
}

void Visit::holdButtonWhile(const Node& button, const std::function<bool()>& condition) {
    player_.press(middleOf(button));
    // At most 1.6 s a time, and the button is let go in either case. If the condition still holds,
    // a later move presses again.
    player_.waitUntil([&] { return !condition(); }, 1.6);
    player_.release();
}

void Visit::playTrampoline(BengChuangView& game) {
    const Node& pump = game.part("tiaochuang/daqi");
    // Three phases, latest first: a sky node means that the jumping is on, a marked parent of the
    // pump means that the baby can be seated, and otherwise the pump is tapped whenever it is at
    // rest.
    if (Node* sky = game.getKaiXinNode()) {
        if (hold(game, sky->part("bb1"))) jump(game);
    } else if (pump.parent()->tag() == TAG_MARKED) {
        player_.release();
        seat(game.part("baobao_left"), game.part("tiaochuang/baobao_left"));
    } else if (!pump.hasActions()) {
        shot("pump");
        player_.tap(pump);
        player_.wait(1.4);
        shot("inflating");
    }
}

void Visit::jump(const Weak<BengChuangView>& game) {
    // Each step lets the game run on, so the game and its sky are checked anew every time. Running
    // out of steps leaves the finger down, and hold() then lets the next move carry on at once.
    for (int step = 0; step < kStepsPerMove && game && game->getKaiXinNode() != nullptr; ++step) {
        const int sweets = game->getTangGuoNum();
        if (sweets >= BengChuangView::kSweetsToWin) return player_.release();
        // The first attempt is given up, for the sake of the way through "again".
        if (sweets == 2 && !std::exchange(hasGivenUp_, true)) return giveUpJump();
        const Node& layout = *game->getKaiXinNode();
        // An item more than 90 units below the top of bb1 has gone by, and is neither chased nor
        // avoided.
        const float lastY = layout.part("bb1").box().top() - kCloudBerth * 0.6F;
        const Node* item = noticedItem(layout, -kTrampolineSpeed, lastY);
        // Whole-number division, so the picture's name changes with every eighth sweet: 0 to 7
        // give sky-0, and 8 gives sky-1.
        if (item != nullptr) shot(item->name() == "yuncai" ? "cloud" : numbered("sky-", sweets / 8));
        float x = item != nullptr ? middleOf(*item).x : player_.fingerAt().x;
        // A cloud is passed on the side where the finger already is: with the finger left of it,
        // the target lies 150 design units to its left. The scale is needed because x is in window
        // units here.
        if (item != nullptr && item->name() == "yuncai")
            x += std::copysign(kCloudBerth * fitScale(), player_.fingerAt().x - x);
        steerTo(x);
    }
}

void Visit::giveUpJump() {
    player_.release();
    player_.wait(2);
    shot("again");
}

void Visit::playNumbers(const CaiShuZiView& game) {
    for (const Node* bubble : game.part("baobao1_daan").children()) {
        // A bubble that is still fading in is skipped, even if it carries the right number.
        if (bubble->opacity() != OPACITY_DONE || bubble->part("flag").tag() != gameData().getCaiShu2())
            continue;
        // Kept as a point, so that the bubble itself is not needed after the wait.
        const Vec2 answer = middleOf(*bubble);
        player_.wait(1.2);  // for counting
        shot("question");
        player_.tap(answer);
        return;
    }
}

void Visit::playSwing(QiuQianView& game) {
    if (seat(game.part("bb"), game.part("qiuqian/cg_baobao"))) return;
    const Node& hint = game.part("tishi2");
    if (hint.opacity() > OPACITY_SILHOUETTE) shot("hint");
    // While the bar is empty and the hint is still fading in, time is passed in single steps
    // instead of grabbing the swing.
    if (hint.hasActions() && hint.opacity() < OPACITY_DONE && barOf(game) == 0) return player_.step();
    if (!hold(game, game.part("qiuqian"))) return;
    const Weak<Node> layout = game.getUINode();
    // The layout is held weakly because it may go away in the middle of the steering, when the
    // game closes.
    for (int step = 0; step < kStepsPerMove && layout; ++step) {
        if (isSmiling(layout->part("jindutiao"))) return player_.release();
        const Node* sweet = noticedItem(*layout, -kSweetSpeed, 0);
        if (sweet != nullptr && barOf(*layout) >= kShotPercent) shot("play");
        steerTo(sweet != nullptr ? middleOf(*sweet).x : player_.fingerAt().x);
    }
}

// A sweet is too quick to chase far: the player rolls toward it, and is better placed for the next one.
void Visit::playSeesaw(QiaoQiaoBanView& game) {
    // Without the buttons the babies are still to be seated, the second one only after the first
    // sits.
    if (game.getUINode()->find("anniu") == nullptr) {
        if (!seat(game.part("baobao1"), game.part("qiaoqiaoban/baobao1")))
            seat(game.part("baobao2"), game.part("qiaoqiaoban/baobao2"));
        return;
    }
    const Node* sweet = noticedItem(game, -kSweetSpeed, 0);
    if (sweet == nullptr) return player_.step();
    shot("play");
    const float x = placeOf(*sweet).x;
    // The border between the two heads lies 200 units right of the first one. With that head at
    // -150, a sweet at 40 is left to it and one at 60 goes to the second.
    const bool isLeft = x < placeOf(game.part("qiaoqiaoban/cg_bb1_tou")).x + 200;
    const Weak<Node> head = game.part(isLeft ? "qiaoqiaoban/cg_bb1_tou" : "qiaoqiaoban/cg_bb2_tou");
    const float way = x - placeOf(*head).x;
    holdButtonWhile(game.part(way < 0 ? "anniu/zuo" : "anniu/you"), [&] {
        // The distance still to go, counted in the first direction: from 100 to -200 it is 300,
        // and the button is let go at 80. Rolling past the sweet makes it negative, which ends the
        // hold too.
        return head && (x - placeOf(*head).x) * std::copysign(1.0F, way) > 2 * kCloseEnough;
    });
}

void Visit::playThrowBall(TouQiuView& game) {
    const Node& layout = *game.getUINode();
    const bool wantsFirst = barOf(game, "jindutiao1") < kFullBar;
    // With twins the ball named qiuqiu_ comes first; the other is a choice only while the first
    // bar has room.
    Weak<Node> ball = isTwins() ? layout.find("qiuqiu_") : nullptr;
    if (!ball && wantsFirst) ball = layout.find("qiuqiu");
    if (!ball) return player_.step();
    // Read before the wait, since the game may close during it. The weak ball shows afterwards
    // whether there is still something to tap.
    const bool isWorthAShot = barOf(game, "jindutiao1") >= kShotPercent;
    player_.wait(kReactionSeconds);
    if (!ball) return;
    if (isWorthAShot) shot("play");
    player_.tap(*ball);
    // Waits for the ball to go, so that the next move does not tap the same one again straight
    // away.
    player_.waitUntil([&] { return !ball; }, 1);
}

void Visit::playBalloons(ZhuaQiuView& game) {
    const Weak<Node> platform = game.part("zhuaqiqiu/shengjiangtai");
    if (seat(game.part("baobao1"), platform->part("baobao1_"))) return;
    if (isTwins() && seat(game.part("baobao2"), platform->part("baobao2_"))) return;
    // The buttons are used only at their normal size; until then the move does nothing.
    if (game.part("anniu").scale() != 1) return;
    // High up there is the most time to reach a balloon.
    const auto isLow = [&] { return platform && platform->y() < -kCloseEnough; };
    if (isLow()) return holdButtonWhile(game.part("anniu/cg_shang"), isLow);
    // The basket is found by its place as the last child of the platform, so the order of the
    // children matters.
    const Weak<Node> basket = platform->children().back();
    // Balloons already above the basket are past catching and are left out.
    const Node* balloon = noticedItem(game, kBalloonSpeed, placeOf(*basket).y);
    if (balloon == nullptr) return;
    const float x = placeOf(*balloon).x;
    const float way = x - placeOf(*basket).x;
    // Within 40 units to either side the basket stays where it is and lets the balloon come.
    if (std::abs(way) <= kCloseEnough) return barOf(game) >= kShotPercent ? shot("play") : void();
    holdButtonWhile(game.part(way < 0 ? "anniu/cg_zuo" : "anniu/cg_you"), [&] {
        return basket && (x - placeOf(*basket).x) * std::copysign(1.0F, way) > kCloseEnough;
    });
}

void play(Player& player) {
    Visit visit(player);
    playLevel(player, {.level = 2,
                       .move = [&] { visit.move(); },
                       .look = [&] { visit.look(); },
                       .limitSeconds = kLimitSeconds});
    visit.checkAtTheEnd();
}

const RouteEntry entry("level2", {play});

}  // namespace
}  // namespace babbelwin
