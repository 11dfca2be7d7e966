/*
 * Draws a particle file's burst and stream as textured quads, working out every living particle
 * afresh in each frame. A tick started on entry advances age_, and once the longest possible life
 * is over it empties the node and removes it. In between, draw finds the particle numbers that can
 * still be alive and hands each to addParticle, which adds a quad to the mesh of the picture that
 * it picks. A Random seeded from the particle's number makes the same choices in every frame, so
 * particles move smoothly though none is stored.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_effect.h"

namespace babbelwin {
namespace {

constexpr std::string_view kAgeTick = "age";
constexpr int kSeedBits = 32;

float pick(Random& random, ParticleEffect::Range range) {
    return std::lerp(range.low, range.high, random.uniform());
}

template <class T>
const T& pick(Random& random, const std::vector<T>& choices) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

// Anticlockwise from the x axis.
Vec2 heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 placeAtAge(const ParticleEffect& effect, Random& random, float age) {
    constexpr float kLeastDrag = 0.01F;
    // Braces evaluate their parts from left to right, which keeps the two random draws in a fixed
    // order.
    const Vec2 birthplace{effect.spread.x * random.uniform(-1, 1), effect.spread.y * random.uniform(-1, 1)};
    const float speed = pick(random, effect.speed);
    const Vec2 velocity = heading(pick(random, effect.angle)) * speed;
    // Without this case, a drag of 0 would be a divisor below.
    if (effect.drag < kLeastDrag) return birthplace + velocity * age + effect.gravity * (age * age / 2);
    // Drag draws the velocity towards the one at which it balances gravity.
    const Vec2 terminal = effect.gravity * (1 / effect.drag);
    // expm1 stays precise where drag * age is tiny. Without gravity, a speed of 100 and a drag of
    // 1 carry a particle 100 * (1 - 1/e), about 63, by age 1.
    return birthplace + terminal * age +
           (velocity - terminal) * (-std::expm1(-effect.drag * age) / effect.drag);
}

float alphaAt(const ParticleEffect& effect, float ofLife) {
    // Fades are fractions of the life: with a fadeIn of 0.2, a particle at 0.1 of its life has
    // half its alpha. A fade of 0 fails the comparison, so it never divides.
    const float rising = ofLife < effect.fadeIn ? ofLife / effect.fadeIn : 1;
    const float falling = 1 - ofLife < effect.fadeOut ? (1 - ofLife) / effect.fadeOut : 1;
    return std::min(rising, falling);
}

}  // namespace

// The shift clears the low 32 bits of the seed, where addParticle adds the particle's number.
ParticleSystem::ParticleSystem(std::string_view file)
    : effect_(ParticleEffect::load(file)), seed_(static_cast<std::uint64_t>(dice().next()) << kSeedBits) {
    for (const std::string& picture : effect_->pictures) textures_.push_back(assets().texture(picture));
}

void ParticleSystem::setTexture(Ref<Texture> texture) {
    if (texture && !isFinished()) textures_ = {std::move(texture)};
}

void ParticleSystem::onEnter() {
    if (!isFinished()) startTick(kAgeTick, 0, [this] { grow(); });
}

void ParticleSystem::grow() {
    age_ += kStepSeconds;
    // With a duration of 2 and lives of up to 1, the end comes at age 3. An infinite duration
    // always returns here.
    if (age_ < effect_->duration + effect_->life.high) return;
    stopTick(kAgeTick);
    effect_.reset();
    textures_.clear();
    // A burst is fired and forgotten, so nothing else would ever take it away.
    remove();
}

// The burst's particles are numbered from 0, and the stream's after them.
void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
    if (isFinished()) return;
    const ParticleEffect& effect = *effect_;
    std::vector<Mesh> meshes(textures_.size());  // one for each picture
    if (age_ < effect.life.high) {
        for (int number = 0; number < effect.count; ++number) {
            addParticle(meshes, state, number, static_cast<float>(age_));
        }
    }
    // Stream particle n is born at n / rate, so this counts the births before a moment. At a rate
    // of 10, age 2.05 and lives of up to 1, the loop runs from ceil(10.5) = 11 up to, but without,
    // ceil(20.5) = 21.
    const auto bornBy = [&](double seconds) {
        return static_cast<std::int64_t>(
            std::ceil(std::clamp<double>(seconds, 0, effect.duration) * effect.rate));
    };
    for (std::int64_t number = bornBy(age_ - effect.life.high); number < bornBy(age_); ++number) {
        const double bornAt = static_cast<double>(number) / effect.rate;
        addParticle(meshes, state, effect.count + number, static_cast<float>(age_ - bornAt));
    }
    for (std::size_t picture = 0; picture < meshes.size(); ++picture) {
        meshes[picture].draw(canvas, *textures_[picture], effect.additive ? Blend::Additive : Blend::Normal);
    }
}

void ParticleSystem::addParticle(std::vector<Mesh>& meshes, const DrawState& state, std::int64_t number,
                                 float age) const {
    const ParticleEffect& effect = *effect_;
    // All picks below share this sequence, so adding, dropping or moving one changes those after
    // it.
    Random random(seed_ + number);
    const float life = pick(random, effect.life);
    if (age >= life) return;
    const float ofLife = age / life;

    const int picture = random.below(static_cast<int>(textures_.size()));
    const Texture& texture = *textures_[picture];
    const Color color = pick(random, effect.colors);
    const float firstSide = pick(random, effect.size);
    // endSize is a factor: a size of 32 with an endSize of 0.5 is 32 * 0.75 = 24 at half the life.
    // The picture's longer side gets that length.
    const float side = firstSide * std::lerp(1.0F, pick(random, effect.endSize), ofLife);
    const Size shape = texture.size() * (side / std::max(texture.size().width, texture.size().height));
    // This pick has its own statement because C++ does not fix which operand of a sum is evaluated
    // first.
    const float firstRotation = pick(random, effect.rotation);
    const Vec2 right = heading(-(firstRotation + pick(random, effect.spin) * age));
    const Transform toWindow =
        state.toWindow * Transform{right, {-right.y, right.x}, placeAtAge(effect, random, age)};

    const auto corner = [&](Vec2 uv) {
        return Vertex{toWindow.apply(shape.at(uv) - shape.middle()), uv, color,
                      state.alpha * alphaAt(effect, ofLife)};
    };
    meshes[picture].addPolygon(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace babbelwin
