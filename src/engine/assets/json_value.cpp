/*
 * Parses JSON text and reads it through small views that check a value's kind before they convert
 * it. A view points into the document, for its value and mostly for its key, so the document must
 * outlive it. The compound readers rest on the simple ones: size on point, point on pair and
 * number. A value of the wrong kind ends in reject, which throws with the key's name.
 */
#include "engine/assets/json_value.h"

#include <rapidjson/error/en.h>

#include <charconv>
#include <cmath>

#include "engine/platform/error.h"

namespace babbelwin {
namespace {

// Far beyond any place or size, and still safe to multiply as a float.
constexpr double kLargestNumber = 1e9;
constexpr std::string_view kColorForm = "#rrggbb";

}  // namespace

rapidjson::Document parseJson(std::string_view text) {
    rapidjson::Document document;
    // The iterative parser keeps deep nesting off the call stack, and the other flag turns badly
    // encoded strings into parse errors.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                           text.size());
    if (document.HasParseError()) throw Error(rapidjson::GetParseError_En(document.GetParseError()));
    return document;
}

std::optional<JsonValue> JsonValue::find(const char* key) const {
    if (!value_->IsObject()) reject("an object");
    const auto member = value_->FindMember(key);
    if (member == value_->MemberEnd()) return std::nullopt;
    // The new view takes its key from the document, not from the caller, whose string may be gone
    // sooner.
    return JsonValue(member->value, member->name.GetString());
}

JsonValue JsonValue::operator[](const char* key) const {
    if (const auto member = find(key)) return *member;
    throw Error(std::string(key) + " is missing");
}

std::vector<JsonValue> JsonValue::items() const {
    if (!value_->IsArray()) reject("a list");
    std::vector<JsonValue> items;
    // Items carry the key of their list, so an error in one of them names the list.
    for (const rapidjson::Value& item : value_->GetArray()) items.emplace_back(item, key_);
    return items;
}

std::vector<JsonValue> JsonValue::pair() const {
    if (!value_->IsArray() || value_->Size() != 2) reject("a pair");
    return items();
}

bool JsonValue::boolean() const {
    if (!value_->IsBool()) reject("true or false");
    return value_->GetBool();
}

int JsonValue::integer() const {
    // A number written as 3.0 is refused too, because the parser stores it as a double.
    if (!value_->IsInt()) reject("a whole number");
    return value_->GetInt();
}

float JsonValue::number() const {
    if (!value_->IsNumber() || std::abs(value_->GetDouble()) > kLargestNumber) reject("a number");
    return static_cast<float>(value_->GetDouble());
}

std::string JsonValue::text() const {
    if (!value_->IsString()) reject("a string");
    return {value_->GetString(), value_->GetStringLength()};
}

Vec2 JsonValue::point() const {
    const auto both = pair();
    return {both[0].number(), both[1].number()};
}

Size JsonValue::size() const {
    const Vec2 sides = point();
    return {sides.x, sides.y};
}

Color JsonValue::color() const {
    const std::string code = text();
    if (code.size() != kColorForm.size() || code.front() != '#') reject(kColorForm);
    const auto channel = [&](std::size_t place) {
        constexpr int kHexadecimal = 16;
        const char* digits = &code[place];
        std::uint8_t value = 0;
        // Both digits must be used up: in "1g" the reading stops after the 1, and the colour is
        // refused.
        if (std::from_chars(digits, digits + 2, value, kHexadecimal).ptr != digits + 2) reject(kColorForm);
        return value;
    };
    // The form itself gives the places 1, 3 and 5, so "#ff8000" becomes 255, 128, 0.
    return {channel(kColorForm.find('r')), channel(kColorForm.find('g')), channel(kColorForm.find('b'))};
}

void JsonValue::reject(std::string_view expected) const {
    throw Error(std::string(key_) + " is not " + std::string(expected));
}

}  // namespace babbelwin
