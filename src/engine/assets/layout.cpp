/*
 * Builds a tree of nodes from a layout file and plays the tracks that come with it. onCreate
 * parses the file, and readTree then treats the layout itself as the root: it sets a node's
 * properties, reads its tracks and goes on to its children. The tracks of the whole tree end up in
 * one timeline, which playTimeline drives through an action on the layout. The parsed document
 * lasts only as long as onCreate, so nothing kept for later may point into it.
 */
#include "engine/assets/layout.h"

#include "engine/assets/assets.h"
#include "engine/assets/json_value.h"
#include "engine/assets/track_reader.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace babbelwin {
namespace {

// Trees are walked recursively, so a damaged file must not nest without end.
constexpr int kDeepestNesting = 64;
constexpr float kLargestFont = 512;

Ref<Node> makePlainNode(const JsonValue& source) {
    auto node = create<Node>();
    node->setSize(source["size"].size());
    return node;
}

// The size is read, and required, only where there is no picture.
Ref<Node> makeSprite(const JsonValue& source) {
    if (const auto picture = source.find("picture")) return create<Sprite>(picture->text());
    auto sprite = create<Sprite>();
    sprite->setSize(source["size"].size());
    return sprite;
}

Text::Align readAlign(const JsonValue& source) {
    const std::string name = source.text();
    if (name == "left") return Text::Align::Left;
    if (name == "center") return Text::Align::Center;
    if (name == "right") return Text::Align::Right;
    source.reject("left, center or right");
}

Ref<Node> makeText(const JsonValue& source) {
    const float fontSize = source["fontSize"].number();
    // Checked before the text is created; 1 and 512 themselves are allowed.
    if (fontSize < 1 || fontSize > kLargestFont) source["fontSize"].reject("a size of type");
    auto text = create<Text>(source["text"].text(), fontSize);
    text->setColor(source["color"].color());
    text->setAlign(readAlign(source["align"]));
    text->setArea(source["size"].size());
    return text;
}

Ref<Node> makeBar(const JsonValue& source) {
    auto bar = create<ProgressBar>(source["picture"].text());
    bar->setPercent(source["percent"].number());
    return bar;
}

Ref<Node> makeNode(const JsonValue& source) {
    const std::string type = source["type"].text();
    if (type == "node") return makePlainNode(source);
    if (type == "sprite") return makeSprite(source);
    if (type == "text") return makeText(source);
    if (type == "bar") return makeBar(source);
    if (type == "particles") return create<ParticleSystem>(source["file"].text());
    source["type"].reject("a kind of node");
}

// Each of these may be left out, and the node then keeps the value it was created with.
void readProperties(const JsonValue& source, Node& node) {
    if (const auto name = source.find("name")) node.setName(name->text());
    if (const auto tag = source.find("tag")) node.setTag(tag->integer());
    if (const auto position = source.find("position")) node.setPosition(position->point());
    if (const auto anchor = source.find("anchor")) node.setAnchor(anchor->point());
    if (const auto scale = source.find("scale")) node.setScale(scale->point());
    if (const auto rotation = source.find("rotation")) node.setRotation(rotation->number());
    if (const auto opacity = source.find("opacity")) node.setOpacity(opacity->integer());
    if (const auto visible = source.find("visible")) node.setVisible(visible->boolean());
    if (const auto tint = source.find("tint")) node.setTint(tint->color());
}

// A key that is absent counts as an empty list, but one that holds something other than a list is
// still an Error.
std::vector<JsonValue> listOrNothing(const JsonValue& source, const char* key) {
    const auto list = source.find(key);
    return list ? list->items() : std::vector<JsonValue>{};
}

void readTree(const JsonValue& source, Node& node, Timeline& timeline, int depth) {
    // The root has depth 0, so a node at depth 64 is still read and one at 65 is refused.
    if (depth > kDeepestNesting) throw Error("its nodes are nested too deeply");
    // Must come before the tracks, because readTrack takes the node's present position, scale and
    // rotation as the base for its keys.
    readProperties(source, node);
    for (const JsonValue& track : listOrNothing(source, "tracks")) {
        timeline.tracks.push_back(readTrack(track, node));
    }
    for (const JsonValue& child : listOrNothing(source, "children")) {
        const auto z = child.find("z");
        // The child joins its parent first and gets its properties and tracks in the call. Without
        // a z it is added at 0.
        readTree(child, node.add(makeNode(child), z ? z->integer() : 0), timeline, depth + 1);
    }
}

}  // namespace

Layout::Layout(std::string_view file) : file_(file) {}

void Layout::onCreate() {
    // Read outside the try, because the error for a missing file already names it.
    const std::string text = assets().read(file_);
    try {
        const rapidjson::Document document = parseJson(text);
        const JsonValue root(document);
        setSize(root["size"].size());
        readTree(root, *this, timeline_, 0);
    } catch (const Error& error) {
        throw Error("cannot load the layout " + file_ + ": " + error.what());
    }
}

void Layout::playTimeline(bool loop) {
    // An action starts only in the next step, so the first picture is set here; otherwise the
    // nodes would stand as they were until then.
    timeline_.showAt(0);
    if (!loop) {
        // Progress 1 lands on the end of the longest track. A shorter one has wrapped by then: in
        // a timeline of 3 seconds, a track of 2 seconds without a phase ends 1 second into its
        // second round.
        run(tween(timelineSeconds(), [this](Node&) -> TweenStep {
            return [this](Node&, float progress) { timeline_.showAt(progress * timelineSeconds()); };
        }));
        return;
    }
    // One clock that never starts over, because each track repeats on a length of its own.
    run({[this]() -> Action::Player {
        // The clock belongs to the player, so it begins at 0 whenever the action starts. Answering
        // with no seconds left over keeps the action going.
        return [this, clock = 0.0](const Playback&, double seconds) mutable -> std::optional<double> {
            clock += seconds;
            timeline_.showAt(clock);
            return std::nullopt;
        };
    }});
}

}  // namespace babbelwin
