/*
 * Turns a track's JSON into a Track that no longer needs the JSON. Each key is a pair of a time
 * and a value; readTimes and readSetter walk the same list, so an index means the same key in both
 * results. The property's name decides how values are read and applied, and whether they glide
 * between keys or hold.
 */
#include "engine/assets/track_reader.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"

namespace babbelwin {
namespace {

using Keys = std::vector<JsonValue>;

struct Frame {
    Ref<Texture> texture;
    Vec2 anchor;
};

// The texture is fetched while the track is read, so changing pictures during play loads no file.
Frame readFrame(const JsonValue& source) {
    return {assets().texture(source["picture"].text()), source["anchor"].point()};
}

// Relies on readSetter, which lets only sprites have this setter. The anchor is set even if the
// texture stays, because two frames may share a picture and differ in anchor.
void showFrame(Node& node, const Frame& frame) {
    auto& sprite = node.as<Sprite>();
    if (sprite.texture() != frame.texture) sprite.setTexture(frame.texture);
    sprite.setAnchor(frame.anchor);
}

// Reads the second half of each key. The reader may be a member of JsonValue or a plain function
// such as readFrame, since std::invoke takes both.
template <class Read>
auto keyValues(const Keys& keys, Read read) {
    std::vector<std::invoke_result_t<Read, JsonValue>> values;
    for (const JsonValue& key : keys) values.push_back(std::invoke(read, key.pair()[1]));
    return values;
}

// For a property that glides from key to key.
template <class Value, class Apply>
Track::Setter gliding(std::vector<Value> values, Apply apply) {
    return [values = std::move(values), apply](Node& node, std::size_t from, std::size_t to, float progress) {
        using std::lerp;
        // Unqualified, so that a float finds std::lerp and a Vec2 finds the one beside its own
        // type.
        apply(node, lerp(values[from], values[to], progress));
    };
}

// For a property that keeps one key's value until the next.
template <class Value, class Apply>
Track::Setter holding(std::vector<Value> values, Apply apply) {
    // Progress is ignored, so the track's easing makes no difference here.
    return [values = std::move(values), apply](Node& node, std::size_t from, std::size_t, float) {
        std::invoke(apply, node, values[from]);
    };
}

// The node's present state is copied into the setters as the base. A node at (100, 50) with a move
// key of (10, 0) is shown at (110, 50), however often the track repeats.
Track::Setter readSetter(const JsonValue& property, const Keys& keys, Node& rest) {
    const std::string name = property.text();
    if (name == "move") {
        return gliding(keyValues(keys, &JsonValue::point),
                       [place = rest.position()](Node& node, Vec2 by) { node.setPosition(place + by); });
    }
    if (name == "scale") {
        return gliding(keyValues(keys, &JsonValue::point),
                       [x = rest.scaleX(), y = rest.scaleY()](Node& node, Vec2 by) {
                           // Scales multiply where moves and turns add: a base of 0.5 and a key of
                           // 2 give 1.
                           node.setScale({x * by.x, y * by.y});
                       });
    }
    if (name == "rotation") {
        return gliding(keyValues(keys, &JsonValue::number),
                       [angle = rest.rotation()](Node& node, float by) { node.setRotation(angle + by); });
    }
    // Opacity is taken as it is, not relative to the node's own. It glides as a float and is
    // rounded at the end, so 127.5 becomes 128.
    if (name == "opacity") {
        return gliding(keyValues(keys, &JsonValue::number), [](Node& node, float opacity) {
            node.setOpacity(static_cast<int>(std::lround(opacity)));
        });
    }
    if (name == "visible") return holding(keyValues(keys, &JsonValue::boolean), &Node::setVisible);
    if (name == "picture" && dynamic_cast<Sprite*>(&rest) != nullptr) {
        return holding(keyValues(keys, readFrame), showFrame);
    }
    property.reject("one that this node can animate");
}

Track::Easing readEasing(const JsonValue& source) {
    const std::string name = source.text();
    if (name == "smooth") return Track::Easing::Smooth;
    if (name == "linear") return Track::Easing::Linear;
    if (name == "step") return Track::Easing::Step;
    source.reject("smooth, linear or step");
}

std::vector<float> readTimes(const JsonValue& keys) {
    std::vector<float> times;
    for (const JsonValue& key : keys.items()) {
        const float earliest = times.empty() ? 0 : times.back();
        times.push_back(key.pair()[0].number());
        // Equal times are allowed and make a jump from one value to the other. The first time must
        // not be negative.
        if (times.back() < earliest) keys.reject("in order of time");
    }
    // Track::showAt and Timeline::seconds read the last key time without asking whether there is
    // one.
    if (times.empty()) keys.reject("a list of at least one");
    return times;
}

}  // namespace

Track readTrack(const JsonValue& source, Node& node) {
    return {.node = node,
            .keyTimes = readTimes(source["keys"]),
            .easing = readEasing(source["ease"]),
            .phase = source["phase"].number(),
            .set = readSetter(source["property"], source["keys"].items(), node)};
}

}  // namespace babbelwin
