/*
 * Deals rounds of a sum and checks the taps on the answers. Each round draws a finger count for
 * both hands, stores the sum in the game data, then spreads the sum and some wrong numbers over
 * the bubbles. The order is fixed: first hand, second hand, answers, because the second draw
 * stores the sum and the answers are built from both counts. A tap is judged by comparing the
 * number's tag with the stored sum. A right one clears the bubbles and deals again, until the
 * fifth ends the game on the release of the finger.
 */
#include "levels/level2/cai_shu_zi_view.h"

#include <algorithm>

#include "framework/game.h"
#include "levels/common/motions.h"

namespace babbelwin {
namespace {

constexpr std::string_view kFirstHand = "shouzhi1";
constexpr std::string_view kSecondHand = "shouzhi2";
constexpr std::string_view kNumber = "flag";  // in a bubble; its tag is the number that it shows

constexpr int kFingers = 5;
constexpr int kOneBabyAnswers = 3;
constexpr int kTwinsAnswers = 6;
constexpr int kRightAnswersToWin = 5;
constexpr float kTwinsSecondHandWait = 0.05F;

constexpr float kSwayDegrees = 10;
constexpr float kSwaySeconds = 1.5F;
constexpr float kSwayRestSeconds = 1;
constexpr Vec2 kHandExit{0, -500};
constexpr float kHandExitSeconds = 0.2F;

constexpr float kBubbleWaitPerTag = 0.2F;
constexpr float kBubbleGrowSeconds = 0.5F;
constexpr float kBubblePulseScale = 1.1F;

// Returns the count that the new picture shows, so that the caller can add it up.
int raiseFingers(Sprite& hand) {
    const int fingers = dice().between(1, kFingers);
    hand.setPicture(numbered("cg_2/cg_renshu/cg_shouzhi", fingers, ".png"));
    hand.setOpacity(OPACITY_DONE);
    // The sway from the round before never ends by itself. It has to be stopped, and the hand set
    // upright, or two sways would turn the hand at once and the new one would start from a slant.
    // One full sway takes 3 * 1.5 + 1 = 5.5 seconds.
    hand.stopActions();
    hand.setRotation(0);
    hand.run(forever(sequence({rotateTo(kSwaySeconds, -kSwayDegrees), rotateTo(kSwaySeconds, kSwayDegrees),
                               rotateTo(kSwaySeconds, 0), delay(kSwayRestSeconds)})));
    return fingers;
}

// The sum comes first, and no number comes twice.
std::vector<int> drawAnswers(int sum, int count) {
    std::vector<int> answers{sum};
    // A number that is already in the list is drawn again. With the sum 7 and a count of 3, the
    // draws 3, 7, 3, 9 give {7, 3, 9}. Numbers run from 1 to 10, so a count above 10 would never
    // be reached and the loop would not end.
    while (std::ssize(answers) < count) {
        const int wrong = dice().between(1, 2 * kFingers);
        if (std::find(answers.begin(), answers.end(), wrong) == answers.end()) answers.push_back(wrong);
    }
    return answers;
}

void showBubble(Node& bubble, int number) {
    auto& flag = bubble.part<Sprite>(kNumber);
    flag.setPicture(numbered("cg_2/cg_renshu/cg_shu", number, ".png"));
    // onTouchBegan judges the answer by this tag, so it has to change together with the picture.
    flag.setTag(number);
    // The bubbles appear one after another by their own tags: the one tagged 3 waits 0.6 seconds.
    // They grow from the zero scale that hideBubbles has set.
    bubble.run(sequence({delay(static_cast<float>(bubble.tag()) * kBubbleWaitPerTag),
                         parallel({fadeTo(kBubbleGrowSeconds, OPACITY_DONE), scaleTo(kBubbleGrowSeconds, 1)}),
                         pulse(kBubblePulseScale)}));
}

}  // namespace

void CaiShuZiView::onIntroEnd() {
    addUI(liveLayout("renshu.csb"));
    onInitCaiShuZi();
}

void CaiShuZiView::onInitCaiShuZi() {
    // Comes first, so that the bubbles stay unseen until the first answers are dealt.
    hideBubbles();
    bb1Pos_ = putOffStage(part(kFirstBaby), kOffStageLeft);
    bb2Pos_ = putOffStage(part(kSecondBaby), kOffStageRight);
    slideHome(part(kFirstBaby), bb1Pos_);
    if (isTwins()) {
        slideHome(part(kSecondBaby), bb2Pos_);
    } else {
        part(kSecondBaby).setVisible(false);  // a very wide window reaches to where it stands
    }
    for (const std::string_view hand : {kFirstHand, kSecondHand}) part(hand).setOpacity(OPACITY_ARMED);
    // The first hand's timer is set before the second's, whose callback needs shouZhi1_ for the
    // sum. For twins the second also waits 0.05 seconds longer.
    part(kFirstHand).after(0, [this] { onRandShouZhi(); });
    part(kSecondHand).after(isTwins() ? kTwinsSecondHandWait : 0, [this] {
        onRandShouZhi2();
        offerAnswers();
    });
}

void CaiShuZiView::onRandShouZhi() {
    shouZhi1_ = raiseFingers(part<Sprite>(kFirstHand));
}

// Completes the pair and stores the sum, so onRandShouZhi must have run for this round.
void CaiShuZiView::onRandShouZhi2() {
    shouZhi2_ = raiseFingers(part<Sprite>(kSecondHand));
    gameData().setCaiShu2(shouZhi1_ + shouZhi2_);
}

std::vector<int> CaiShuZiView::addRandDaAn() const {
    return drawAnswers(shouZhi1_ + shouZhi2_, kOneBabyAnswers);
}

std::vector<int> CaiShuZiView::addRandDaAn2() const {
    return drawAnswers(shouZhi1_ + shouZhi2_, kTwinsAnswers);
}

void CaiShuZiView::onAddDaAn() {
    daAnList_ = addRandDaAn();
    showBubbles(daAnList_);
}

void CaiShuZiView::onAddDaAn2() {
    daAnList2_ = addRandDaAn2();
    showBubbles(daAnList2_);
}

void CaiShuZiView::offerAnswers() {
    if (isTwins()) {
        onAddDaAn2();
    } else {
        onAddDaAn();
    }
}

// Expects at least as many bubbles as answers, with the first ones tagged from 1 up to the count.
// One random tag gets the sum, which is answers[0], and the others take the wrong numbers in turn.
// With {7, 3, 9} and the right tag 2, the bubbles tagged 1, 2 and 3 show 3, 7 and 9.
void CaiShuZiView::showBubbles(const std::vector<int>& answers) const {
    const auto count = static_cast<int>(answers.size());
    const int rightTag = dice().between(1, count);
    std::size_t nextWrong = 1;
    for (int index = 0; index < count; ++index) {
        Node& bubble = *bubbles().at(index);
        showBubble(bubble, answers.at(bubble.tag() == rightTag ? 0 : nextWrong++));
    }
}

void CaiShuZiView::hideBubbles() const {
    for (Node* bubble : bubbles()) {
        // The actions are stopped first, since a fade or pulse still running would change the
        // scale and opacity that are set below.
        bubble->stopActions();
        bubble->setScale(0);
        bubble->setOpacity(OPACITY_ARMED);
    }
}

bool CaiShuZiView::onTouchBegan(const Touch& touch) {
    if (getUINode() == nullptr) return false;
    for (const Node* bubble : bubbles()) {
        const Node& number = bubble->part(kNumber);
        if (!getIsClickNode(number, touch.location)) continue;
        if (number.tag() == gameData().getCaiShu2()) {
            onRightAnswer(*bubble);
        } else {
            onPlayEffect("cuowu.mp3");  // mistake
        }
        // Leaving the loop matters after a right answer: the bubbles then hold the next round's
        // numbers, and the same touch must not be tested against them.
        break;
    }
    return true;
}

void CaiShuZiView::onRightAnswer(const Node& bubble) {
    // The effect takes the tapped bubble, so it is started before hideBubbles shrinks that bubble
    // to nothing.
    QuibEffectManager::addFinishedPar(bubble);
    hideBubbles();
    // Only right answers count, and a mistake costs nothing. On the fifth the hands drop out and
    // no new round is dealt.
    if (++rightNum_ == kRightAnswersToWin) {
        for (const std::string_view hand : {kFirstHand, kSecondHand})
            part(hand).run(moveBy(kHandExitSeconds, kHandExit));
        return;
    }
    onRandShouZhi();
    onRandShouZhi2();
    offerAnswers();
}

void CaiShuZiView::onTouchEnded(const Touch& /*touch*/) {
    // Later touches come through here as well, but win() gives its award once.
    if (rightNum_ == kRightAnswersToWin) win();
}

}  // namespace babbelwin
