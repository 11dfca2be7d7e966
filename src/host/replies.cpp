/*
 * Reads the server's JSON replies into plain values. Bodies are parsed with a limit on nesting,
 * and lookups yield null for whatever is absent, so that a malformed reply ends as an empty list
 * or no policy instead of an error.
 */
#include "host/replies.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <algorithm>

namespace babbelwin {
namespace {

using Json = rapidjson::Value;

// Gives up on absurd nesting, which would cost much time and memory even without recursion.
class ShallowDocument : public rapidjson::Document {
public:
    // Null if the body is not JSON.
    explicit ShallowDocument(std::string_view body) {
        auto read = [this, body](rapidjson::Document& /*self*/) {
            rapidjson::MemoryStream bytes(body.data(), body.size());
            // This stream skips a UTF-8 byte order mark, which the reader would otherwise refuse.
            rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> text(bytes);
            // The handler is *this and not the parameter: these methods are not virtual, so only
            // this type makes the reader call the counting ones below. On an error the document
            // stays null.
            return !rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(text, *this).IsError();
        };
        Populate(read);
    }

    // A false result stops the parser. Objects and arrays count together: 100 levels pass, and the
    // 101st ends the parse.
    bool StartObject() { return descend() && GenericDocument::StartObject(); }
    bool StartArray() { return descend() && GenericDocument::StartArray(); }
    bool EndObject(rapidjson::SizeType members) { return ascend() && GenericDocument::EndObject(members); }
    bool EndArray(rapidjson::SizeType elements) { return ascend() && GenericDocument::EndArray(elements); }

private:
    static constexpr int kDeepest = 100;

    bool descend() { return ++depth_ <= kDeepest; }
    bool ascend() { return --depth_ >= 0; }

    int depth_ = 0;
};

// Null if there is no such member, or no object.
const Json& member(const Json& object, const char* name) {
    // Static, because a reference to it is returned. Lookups can thus be chained without a test at
    // each step.
    static const Json kNull;
    return object.IsObject() && object.HasMember(name) ? object[name] : kNull;
}

std::string textOf(const Json& value) {
    // Takes the stored length, since a JSON string may contain a null character.
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

int numberOf(const Json& value) {
    // Text, fractions and numbers beyond an int count as 0: "5", 1.5 and 3000000000 all do.
    return value.IsInt() ? value.GetInt() : 0;
}

APP_TYPE readApp(const Json& app) {
    return {.app_id = numberOf(member(app, "app_id")),
            .app_name = textOf(member(app, "app_name")),
            .app_link = textOf(member(app, "app_link")),
            .app_image = textOf(member(app, "app_image")),
            .ac_image2 = textOf(member(app, "ac_image2")),
            .ac_image1 = textOf(member(app, "ac_image1")),
            .is_recommend = numberOf(member(app, "is_recommend")) != 0};
}

}  // namespace

std::vector<APP_TYPE> readAppList(std::string_view body) {
    const ShallowDocument reply(body);
    // Points into `reply`, which must outlive it; readApp copies the texts out.
    const Json& listed = member(member(reply, "data"), "apps");
    std::vector<APP_TYPE> apps;
    if (!listed.IsArray()) return apps;
    const std::size_t count = std::min<std::size_t>(listed.Size(), kMostAppsInList);
    // An element that is no object still yields an entry, with empty texts and zeros.
    for (rapidjson::SizeType i = 0; i < count; ++i) apps.push_back(readApp(listed[i]));
    return apps;
}

std::optional<std::string> readPolicy(std::string_view body) {
    const ShallowDocument reply(body);
    const Json& content = member(member(reply, "data"), "p_content");
    // Too long a policy is refused whole, not cut. The length is in bytes, and an empty string
    // still counts as content.
    if (!content.IsString() || content.GetStringLength() > kLongestPolicy) return {};
    return textOf(content);
}

}  // namespace babbelwin
