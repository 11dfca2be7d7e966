/*
 * Turns a JSON particle file into a shared constant ParticleEffect, cached under the file's name.
 * On a miss, the root of the parsed text passes through the readers of births, motion and look in
 * turn, each filling its own fields of one effect. An absent key leaves a default, except that a
 * file must name a picture.
 */
#include "engine/render/particle_effect.h"

#include <limits>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/json_value.h"
#include "engine/engine.h"

namespace babbelwin {
namespace {

// More at once than this is a slip of the pen, and would stall the game.
constexpr int kMostParticles = 10000;

struct EffectCache : Singleton<EffectCache> {
    std::map<std::string, Ref<const ParticleEffect>, std::less<>> effects;
};

// A single number sets both ends, so 5 reads as [5, 5]. A missing key leaves the range as it was.
void readRange(const JsonValue& root, const char* key, ParticleEffect::Range& range) {
    const auto value = root.find(key);
    if (!value) return;
    const Vec2 ends = value->isList() ? value->point() : Vec2{value->number(), value->number()};
    if (ends.x > ends.y) value->reject("[min, max]");
    range = {ends.x, ends.y};
}

float readAmount(const JsonValue& root, const char* key) {
    const auto value = root.find(key);
    if (!value) return 0;
    if (value->number() < 0) value->reject("0 or more");
    return value->number();
}

void readBirths(const JsonValue& root, ParticleEffect& effect) {
    if (const auto count = root.find("count")) effect.count = count->integer();
    effect.rate = readAmount(root, "rate");
    // Only a stream has a duration, so the rate must be read first, and without one this stays 0.
    // A negative number means a stream without end.
    if (const auto duration = root.find("duration"); duration && effect.rate > 0) {
        effect.duration =
            duration->number() < 0 ? std::numeric_limits<float>::infinity() : duration->number();
    }
    readRange(root, "life", effect.life);
    if (effect.life.low < 0) throw Error("life is negative");
    // The rate times the longest life is the most that a stream has alive at once: a count of 100
    // and a rate of 50, with lives of up to 2, make 100 + 50 * 2 = 200.
    if (effect.count < 0 ||
        static_cast<float>(effect.count) + effect.rate * effect.life.high > kMostParticles) {
        throw Error("the number of particles is out of range");
    }
}

void readMotion(const JsonValue& root, ParticleEffect& effect) {
    readRange(root, "speed", effect.speed);
    readRange(root, "angle", effect.angle);
    readRange(root, "rotation", effect.rotation);
    readRange(root, "spin", effect.spin);
    if (const auto spread = root.find("spread")) effect.spread = spread->point();
    if (const auto gravity = root.find("gravity")) effect.gravity = gravity->point();
    effect.drag = readAmount(root, "drag");
}

void readLook(const JsonValue& root, ParticleEffect& effect) {
    for (const JsonValue& picture : root["picture"].items()) effect.pictures.push_back(picture.text());
    if (effect.pictures.empty()) throw Error("there is no picture");
    if (const auto colors = root.find("colors")) {
        for (const JsonValue& color : colors->items()) effect.colors.push_back(color.color());
    }
    // ParticleSystem picks a picture and a colour for each particle, so neither list may be empty.
    if (effect.colors.empty()) effect.colors.push_back(kWhite);
    readRange(root, "size", effect.size);
    readRange(root, "endSize", effect.endSize);
    effect.fadeIn = readAmount(root, "fadeIn");
    effect.fadeOut = readAmount(root, "fadeOut");
    if (const auto additive = root.find("additive")) effect.additive = additive->boolean();
}

ParticleEffect readEffect(std::string_view file) {
    const std::string text = assets().read(file);
    try {
        const rapidjson::Document document = parseJson(text);
        const JsonValue root(document);
        ParticleEffect effect;
        readBirths(root, effect);
        readMotion(root, effect);
        readLook(root, effect);
        return effect;
    } catch (const Error& error) {
        throw Error("damaged particle file " + std::string(file) + ": " + error.what());
    }
}

}  // namespace

Ref<const ParticleEffect> ParticleEffect::load(std::string_view file) {
    auto& effects = EffectCache::getInstance().effects;
    if (const auto known = effects.find(file); known != effects.end()) return known->second;
    // readEffect runs before emplace, so a file that throws leaves no entry and is read again at
    // the next call.
    return effects.emplace(file, std::make_shared<const ParticleEffect>(readEffect(file))).first->second;
}

}  // namespace babbelwin
