// The sponge cake, from the egg to the batter in the mould.
#include <utility>

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "levels/level1/cooking/ji_dan_gao_parts.h"
#include "levels/level1/cooking/ji_dan_gao_view.h"

namespace babbelwin {

using namespace cake;

namespace {

constexpr std::string_view kCrackSound = "jidan.mp3";
constexpr std::string_view kYolkSound = "jidankai.mp3";
constexpr std::string_view kShakeSound = "yanguan.mp3";
constexpr std::string_view kMixingLoop = "jiaoban.mp3";
constexpr std::string_view kPouringLoop = "daomianhu.mp3";

constexpr float kToolWaitSeconds = 0.5F;
constexpr float kRockFromSeconds = 1;
constexpr float kHintFromSeconds = 1.2F;

constexpr Vec2 kEggFall{0, -100};
constexpr float kWhiteFallSeconds = 0.5F;
constexpr float kWhiteFadeSeconds = 0.2F;
constexpr float kYolkWaitSeconds = 0.2F;
constexpr float kYolkFallSeconds = 0.2F;

constexpr int kShakes = 3;
constexpr Vec2 kShake{0, 10};
constexpr float kShakeSeconds = 0.3F;
constexpr Vec2 kShakerHoles{5.26F, 56.07F};
// A whole-number third of OPACITY_DONE, so that three shakes add no more than the full value.
constexpr int kSaltPerShake = OPACITY_DONE / kShakes;

constexpr std::string_view kBeatersPicture = "cg_1/cg_tanchu/maipian/cg_jiaobanj2.png";
constexpr Vec2 kBeatersPlace{9, -44};
constexpr float kMixingSeconds = 3;
constexpr float kPouringSeconds = 1.5F;
constexpr float kUprightSeconds = 0.5F;

}  // namespace

void JiDanGaoView::bringIn(Node& tool, Vec2 home, float wait, std::function<void()> onReady) {
    tool.run(sequence({delay(wait), call([this] { onPlayEffect(kToolSound); }), comeIn(home)}));
    tool.run(sequence({delay(kRockFromSeconds), rockTool()}));
    // onReady is more than a hint for the shaker and the mixer: it also marks them, and without
    // the mark they cannot be picked up.
    tool.after(kHintFromSeconds, std::move(onReady));
}

void JiDanGaoView::addEgg() {
    bringIn(part(kEgg), jiDanPos_, kToolWaitSeconds, [this] {
        // The egg can be caught on its way in, and be in the bowl by now.
        if (isArmed(kEggInBowl)) effects().addMoveHead(part(kEgg), part(kEggInBowl));
    });
}

void JiDanGaoView::crackEgg() {
    effects().removeClickHead();
    onPlayEffect(kCrackSound);
    // The whole egg gives way to its shells and white, which have waited in the same group.
    part(kEggInBowl).setVisible(false);
    for (const std::string_view name : {kLeftShell, kRightShell, kEggWhite})
        part(name).setOpacity(OPACITY_DONE);
    part(kEggWhite).run(
        sequence({moveBy(kWhiteFallSeconds, kEggFall), fadeTo(kWhiteFadeSeconds, OPACITY_ARMED)}));
    // The yolk lands after 0.2 + 0.2 = 0.4 seconds, while the white, which takes 0.5 to fall, is
    // still on its way. The next step hangs on the yolk and does not wait for the white to fade.
    part(kFallingYolk)
        .run(sequence(
            {delay(kYolkWaitSeconds), moveBy(kYolkFallSeconds, kEggFall), call([this] { onYolkLanded(); })}));
}

void JiDanGaoView::onYolkLanded() {
    onPlayEffect(kYolkSound);
    part(kYolk).setOpacity(OPACITY_DONE);
    arm({kLeftShell, kRightShell});
    bringIn(part(kShaker), yanPingPos_, 0, [this] {
        effects().addMoveHead(part(kShaker), part(kShakerOverBowl));
        part(kShaker).setTag(TAG_MARKED);
    });
}

void JiDanGaoView::shakeSalt() {
    Node& shaker = part(kShakerOverBowl);
    // Both places are fixed when the action is built, so repeating it does not make the shaker
    // drift. From a height of 300 it goes to 290 and 310 three times and ends at 310, from where
    // onSalted slides it out.
    const Action shake =
        sequence({moveTo(kShakeSeconds, shaker.position() - kShake), call([this] { sprinkle(); }),
                  moveTo(kShakeSeconds, shaker.position() + kShake)});
    shaker.run(sequence({repeat(kShakes, shake), call([this] { onSalted(); })}));
}

void JiDanGaoView::sprinkle() {
    // The grains belong to the shaker and move along with it. This runs at the low point of each
    // shake.
    part(kShakerOverBowl).add(create<ParticleSystem>("sayan.plist")).setPosition(kShakerHoles);
    onPlayEffect(kShakeSound);
    part(kSalt).setOpacity(part(kSalt).opacity() + kSaltPerShake);
}

void JiDanGaoView::onSalted() {
    part(kShakerOverBowl).run(slideOut(part(kShakerOverBowl), kFarOffStage));
    // The wait equals the half second that the shaker needs to leave, so the mixer enters when it
    // is gone.
    bringIn(part(kMixer), jiaoBanJiPos_, kToolWaitSeconds, [this] {
        effects().addMoveHead(part(kMixer), part(kMixerHintPlace));
        part(kMixer).setTag(TAG_MARKED);
    });
}

void JiDanGaoView::pickUpMixer(const Touch& touch) {
    // The beaters are added to what beginDrag returns, the dragged copy, and not to the mixer
    // itself.
    beginDrag(part(kMixer), touch).add(create<Sprite>(kBeatersPicture)).setPosition(kBeatersPlace);
}

void JiDanGaoView::startMixing() {
    effects().removeClickHead();
    // No longer at OPACITY_DONE, the mixer in the bowl does not start again when touched.
    part(kMixerInBowl).setOpacity(OPACITY_USED);
    jiaoBanJiNode_ = addRunningMachine("jiaobanji2.csb");
    sound().onPlayLoopEffect(kMixingLoop);
    part(kBowlGroup).setVisible(false);
    // Salt and yolk are reset while their group is hidden, so that they are not back when onMixed
    // shows the bowl with the batter.
    arm({kSalt, kYolk});
    after(kMixingSeconds, [this] { onMixed(); });
}

void JiDanGaoView::onMixed() {
    jiaoBanJiNode_->remove();
    sound().onStopLoopEffect(kMixingLoop);
    part(kBowlGroup).setVisible(true);
    part(kMixerInBowl).run(slideOut(part(kMixerInBowl), kFarOffStage));
    effects().addMoveHead(part(kBowl), part(kPouringBowl));
    // Finished batter is the condition on which touchIngredients lets the bowl be lifted.
    part(kBatter).setOpacity(OPACITY_DONE);
}

// These go with the bowl when it is lifted, as its shadow does.
void JiDanGaoView::setBatterShown(bool shown) {
    // Visibility is switched and not opacity: kBatter stays at OPACITY_DONE, so a bowl that flew
    // back can be lifted again.
    part(kBatter).setVisible(shown);
    part(kBowlFront).setVisible(shown);
}

void JiDanGaoView::pour() {
    Node& bowl = part(kPouringBowl);
    sound().onPlayLoopEffect(kPouringLoop);
    // Pouring starts during the drag, as soon as the bowl is over its target. The empty name
    // leaves out the drop sound, as the pouring loop is already playing.
    acceptDrop(bowl, {});
    bowl.part(kStream).setVisible(true);
    // When this fade is complete, onTouchBegan turns from the ingredients to the oven.
    part(kBatterInMould).run(fadeTo(kPouringSeconds, OPACITY_DONE));
    const auto runDry = [this] {
        sound().onStopLoopEffect(kPouringLoop);
        part(kPouringBowl).part(kStream).setVisible(false);
    };
    part(kPouringBatter).run(sequence({scaleTo(kPouringSeconds, 0), call(runDry)}));
    // The oven comes 2.5 seconds after the drop: 1.5 of pouring, 0.5 to set the bowl upright and
    // 0.5 to slide it out.
    bowl.run(sequence({delay(kPouringSeconds), rotateTo(kUprightSeconds, 0), slideOut(bowl, kFarOffStage),
                       call([this] { addOven(); })}));
}

}  // namespace babbelwin
