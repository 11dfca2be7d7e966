#include "engine/store/store.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr std::string_view kLogTag = "store";

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code unreachable;
    if (!std::filesystem::exists(file_, unreachable)) return;
    std::ostringstream json;
    json << std::ifstream(file_, std::ios::binary).rdbuf();
    if (parse(json.str())) return;
    values_.clear();
    setDamagedFileAside();
}

Store::~Store() {
    if (changed_ || lastSaveFailed_) save();
}

template <class T>
T Store::get(const std::string& key, T otherwise) const {
    const auto found = values_.find(key);
    const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : otherwise;
}

bool Store::getBool(const std::string& key, bool otherwise) const {
    return get(key, otherwise);
}

int Store::getInt(const std::string& key, int otherwise) const {
    return get(key, otherwise);
}

float Store::getFloat(const std::string& key, float otherwise) const {
    return get(key, otherwise);
}

void Store::setBool(const std::string& key, bool value) {
    set(key, value);
}

void Store::setInt(const std::string& key, int value) {
    set(key, value);
}

void Store::setFloat(const std::string& key, float value) {
    // JSON has no words for the others, and one of them would spoil the whole file.
    if (std::isfinite(value)) set(key, value);
}

void Store::set(const std::string& key, Value value) {
    const auto [place, isNew] = values_.try_emplace(key, value);
    if (isNew || std::exchange(place->second, value) != value) changed_ = true;
}

void Store::flush() {
    if (changed_) save();
}

bool Store::parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    // With `<`, because rapidjson's `!=` is ambiguous in C++20.
    for (auto member = document.MemberBegin(); member < document.MemberEnd(); ++member) {
        const auto& [name, value] = *member;
        Value& stored = values_[name.GetString()];
        if (value.IsBool()) {
            stored = value.GetBool();
        } else if (value.IsInt()) {
            stored = value.GetInt();
        } else if (value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max()) {
            stored = value.GetFloat();
        } else {
            return false;
        }
    }
    return true;
}

std::string Store::toJson() const {
    rapidjson::Document document(rapidjson::kObjectType);
    for (const auto& [key, value] : values_) {
        rapidjson::Value json = std::visit([](auto plain) { return rapidjson::Value(plain); }, value);
        document.AddMember(rapidjson::StringRef(key.c_str()), json, document.GetAllocator());
    }
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    return std::string(text.GetString()) + '\n';
}

void Store::setDamagedFileAside() const {
    const std::string aside = file_.string() + ".damaged";
    std::error_code failure;
    std::filesystem::rename(file_, aside, failure);
    const std::string fate = failure ? "cannot be set aside: " + failure.message() : "is now " + aside;
    logLine(file_.string() + " is damaged and " + fate, LogLevel::Error, kLogTag);
}

void Store::save() {
    changed_ = false;
    if (file_.empty()) return;
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(file_.parent_path(), shownByTheWrite);
    const bool failed = !writeFileWhole(file_, toJson());
    if (failed && !lastSaveFailed_) logLine("cannot save " + file_.string(), LogLevel::Error, kLogTag);
    lastSaveFailed_ = failed;
}

}  // namespace babbelwin
