#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace babbelwin {

// Throws an Error if the text is not JSON.
rapidjson::Document parseJson(std::string_view text);

// A view of a value in a file of the art. Whatever is missing or of the wrong kind is an Error.
class JsonValue {
public:
    explicit JsonValue(const rapidjson::Value& value, std::string_view key = "the root")
        : value_(&value), key_(key) {}

    std::optional<JsonValue> find(const char* key) const;
    JsonValue operator[](const char* key) const;
    bool isList() const { return value_->IsArray(); }
    std::vector<JsonValue> items() const;
    // A list of exactly two.
    std::vector<JsonValue> pair() const;

    bool boolean() const;
    int integer() const;
    float number() const;
    std::string text() const;
    Vec2 point() const;
    Size size() const;
    Color color() const;  // from "#rrggbb"

    // Throws an Error that says what this value should have been.
    [[noreturn]] void reject(std::string_view expected) const;

private:
    const rapidjson::Value* value_;
    std::string_view key_;
};

}  // namespace babbelwin
