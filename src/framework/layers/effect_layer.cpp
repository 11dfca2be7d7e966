// Particles, stars and the drag guard. The hints are in effect_layer_hints.cpp.
#include "framework/layers/effect_layer.h"

#include <utility>

#include "engine/render/particle_system.h"
#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr int kDragCopyZ = 100;

constexpr float kStarInterval = 0.1F;
constexpr int kStarsAtOnce = 5;
constexpr int kStarSizes = 10;
constexpr float kStarGrowSeconds = 0.3F;
constexpr float kStarTurnSeconds = 0.5F;
constexpr float kStarTurnDegrees = 20;
constexpr float kStarFadeSeconds = 0.3F;

constexpr float kBumpSeconds = 0.2F;
constexpr float kBumpFactor = 1.2F;
constexpr int kDressUpBursts = 3;
constexpr int kFinishedBursts = 4;

// Picks one of the numbered variants, for example "sanhua2.plist" on a roll of 2, so `count` must
// not exceed the files there are. The burst is placed where the node is now and does not follow
// it.
void burst(std::string_view series, int count, const Node& node) {
    effects().addParticle(numbered(series, dice().between(1, count), ".plist"), node);
    sound().onPlayEffect(kChimeSound);
}

}  // namespace

void QuibEffectLayer::onCreate() {
    listen({.began = [this](const Touch&) { return hasDragCopy(); }, .priority = kDragGuardPriority});
    // The tick runs all the time and checks the flag, so switching the stars on or off needs
    // nothing more than setIsScreenStar().
    startTick("stars", kStarInterval, [this] {
        if (getIsScreenStar()) addScreenStar();
    });
}

void QuibEffectLayer::addParticle(std::string_view file, Vec2 point) {
    ParticleSystem& particles = add(create<ParticleSystem>(file));
    particles.setPosition(point);
    particles.setScale(fitScale());
}

void QuibEffectLayer::addDragCopy(const Ref<Node>& copy) {
    // hasDragCopy() searches by this name, so the touch guard holds just as long as the copy is a
    // child of this layer.
    copy->setName(kDragCopyName);
    copy->setScale(fitScale());
    add(copy, kDragCopyZ);
}

void QuibEffectLayer::addScreenStar() {
    for (int i = 0; i < kStarsAtOnce; ++i) addStar();
}

void QuibEffectLayer::addStar() {
    const auto anywhere = [](float length) {
        return static_cast<float>(dice().below(static_cast<int>(length)));
    };
    Sprite& star = add(create<Sprite>("xingxing.png"));  // star
    star.setScale(0);
    star.setPosition({anywhere(windowSize().width), anywhere(windowSize().height)});
    // A roll of 7 gives seven tenths of the covering scale.
    const float scale = QuibScreenManager::getScreenBigScale() * anywhere(kStarSizes) / kStarSizes;
    // A star lives 1.1 s. With five born every 0.1 s, about 55 are alive at once.
    star.run(sequence({scaleTo(kStarGrowSeconds, scale), rotateTo(kStarTurnSeconds, kStarTurnDegrees),
                       fadeTo(kStarFadeSeconds, 0), removeSelf()}));
}

// The scale at the moment of the call counts as the resting size. Called in mid-bump at 1.1, it
// would swell to 1.32 and settle at 1.1, so reset the scale first where presses can overlap, as
// bumpButton() does.
void QuibEffectManager::playBigToSmall(Node& node, std::function<void()> callback) {
    node.run(sequence({bump(kBumpSeconds, kBumpFactor, node.scale()), call(std::move(callback))}));
}

void QuibEffectManager::addDressUpPar(const Node& node) {
    burst("sanhua", kDressUpBursts, node);  // scattered flowers
}

void QuibEffectManager::addFinishedPar(const Node& node) {
    burst("wancheng", kFinishedBursts, node);  // finished
}

}  // namespace babbelwin
