#include "engine/store/store.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

constexpr std::string_view kLogTag = "store";
// The game keeps some forty values, in a few kilobytes.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

// rapidjson stops at a number that no double holds, such as 1e400, where it should count as missing as any
// value of another kind does; as null, it does.
std::string withHugeNumbersAsNull(std::string json) {
    constexpr std::string_view kNull = "null";
    bool inString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char here = json[at];
        if (inString && here == '\\') {
            ++at;  // the escaped character, which ends nothing
        } else if (here == '"') {
            inString = !inString;
        } else if (!inString && (here == '-' || (here >= '0' && here <= '9'))) {
            const std::size_t end = std::min(json.find_first_not_of("0123456789+-.eE", at), json.size());
            double number = 0;
            const bool huge =
                std::from_chars(&json[at], json.data() + end, number).ec == std::errc::result_out_of_range;
            // Such a number is never shorter than "1e309".
            if (huge && end - at >= kNull.size())
                json.replace(at, end - at, std::string(kNull) + std::string(end - at - kNull.size(), ' '));
            at = end - 1;
        }
    }
    return json;
}

// "\uXXXX", the escape of one UTF-16 code unit.
constexpr std::size_t kEscapeSize = 6;
constexpr std::string_view kReplacementEscape = "\\ufffd";  // U+FFFD, the character for one that is lost
constexpr unsigned kFirstHalves = 0xD800;                   // to 0xDBFF, first halves of a pair
constexpr unsigned kSecondHalves = 0xDC00;                  // to 0xDFFF, second halves
constexpr unsigned kHalvesEach = 0x400;

// The code unit that the escape at `at` names, if there is one.
std::optional<unsigned> escapedUnitAt(std::string_view json, std::size_t at) {
    if (at > json.size() || json.size() - at < kEscapeSize || json[at] != '\\' || json[at + 1] != 'u')
        return {};
    unsigned unit = 0;
    const char* const end = json.data() + at + kEscapeSize;
    const auto [stop, failure] = std::from_chars(json.data() + at + 2, end, unit, 16);
    if (failure != std::errc{} || stop != end) return {};
    return unit;
}

bool isHalfFrom(std::optional<unsigned> unit, unsigned halves) {
    return unit && *unit >= halves && *unit < halves + kHalvesEach;
}

// A tool that cuts a character such as an emoji in the middle leaves half of its pair alone. rapidjson stops
// the whole file at a first half, where a string that holds it should count as missing as any value of
// another kind does, and reads a second half as bytes that are no UTF-8, which a save would write. With
// U+FFFD in such a half's place, the string counts as missing, and a key that holds one becomes a name that
// the game never asks for and saves as UTF-8.
std::string withHalvesOfPairsMended(std::string json) {
    bool inString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        if (!inString || json[at] != '\\') {
            inString = inString != (json[at] == '"');
            continue;
        }
        const std::optional<unsigned> unit = escapedUnitAt(json, at);
        if (isHalfFrom(unit, kFirstHalves) &&
            isHalfFrom(escapedUnitAt(json, at + kEscapeSize), kSecondHalves)) {
            at += 2 * kEscapeSize - 1;  // a whole pair
            continue;
        }
        if (isHalfFrom(unit, kFirstHalves) || isHalfFrom(unit, kSecondHalves))
            json.replace(at, kEscapeSize, kReplacementEscape);
        ++at;  // the escaped character, which ends nothing
    }
    return json;
}

// Without std::visit, which would throw for a variant that has lost its value, as a stored one never does.
// The destructor saves, and must not throw.
rapidjson::Value jsonOf(const std::variant<bool, int, float>& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return rapidjson::Value(*flag);
    if (const int* whole = std::get_if<int>(&value)) return rapidjson::Value(*whole);
    return rapidjson::Value(*std::get_if<float>(&value));
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    SmallFile found = readSmallFile(file_, kLargestFile);
    if (found.bytes && parse(*found.bytes)) {
        seenBytes_ = std::move(found.bytes);
        seenFolder_ = identityOf(file_.parent_path());
    } else if (found.bytes || !found.trouble.empty()) {
        values_.clear();
        setTroubleAside(found.bytes ? "is damaged" : found.trouble);
    }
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
    const std::string readable = withHugeNumbersAsNull(withHalvesOfPairsMended(json));
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;
    document.Parse<kFlags>(readable.data(), readable.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    // With `<`, because rapidjson's `!=` is ambiguous in C++20.
    for (auto member = document.MemberBegin(); member < document.MemberEnd(); ++member) {
        const auto& [name, value] = *member;
        const std::string key(name.GetString(), name.GetStringLength());
        if (value.IsBool()) {
            values_.insert_or_assign(key, value.GetBool());
        } else if (value.IsInt()) {
            values_.insert_or_assign(key, value.GetInt());
        } else if (value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max()) {
            values_.insert_or_assign(key, value.GetFloat());
        } else {
            values_.erase(key);  // of another kind, so missing
        }
    }
    return true;
}

std::string Store::toJson() const {
    rapidjson::Document document(rapidjson::kObjectType);
    for (const auto& [key, value] : values_) {
        rapidjson::Value json = jsonOf(value);
        document.AddMember(rapidjson::StringRef(key.data(), key.size()), json, document.GetAllocator());
    }
    rapidjson::StringBuffer text;
    // With no spaces, which could make a file that was read too large to be read again.
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    return std::string(text.GetString()) + '\n';
}

void Store::setTroubleAside(const std::string& trouble) {
    const SetAside aside = setAside(file_, ".damaged");
    // Saving over it would lose what it may hold.
    savesNothing_ = static_cast<bool>(aside.failure);
    const std::string fate =
        savesNothing_ ? "cannot be set aside (" + aside.failure.message() + "), so nothing is saved over it"
                      : "is now " + aside.path.string();
    logLine(file_.string() + " " + trouble + " and " + fate, LogLevel::Error, kLogTag);
}

std::error_code Store::claimFolder() {
    claim_.reset();
    auto claim = std::make_unique<FolderClaim>(file_.parent_path());
    if (claim->failure() == std::errc::operation_would_block) {
        savesNothing_ = true;
        logLine("another game keeps " + file_.string() + ", so this one does not save its progress",
                LogLevel::Error, kLogTag);
        return {};
    }
    if (claim->failure()) return claim->failure();
    // Where there is none, as in a folder made anew, there is nothing to undo.
    const SmallFile there = readSmallFile(file_, kLargestFile);
    if (there.bytes != seenBytes_ && (there.bytes || !there.trouble.empty())) {
        keepWhatIsThere();
        return {};
    }
    claim_ = std::move(claim);
    return {};
}

// Saving over a file that this game has not read would lose what it holds.
void Store::keepWhatIsThere() {
    savesNothing_ = true;
    logLine(file_.string() + howItCameThere() + ", so this one does not save its progress", LogLevel::Error,
            kLogTag);
}

// Only where the file changed in the folder that held it when this game last read or saved it has another
// game saved it: it may have come on a stick plugged in since, where there was none, or on another stick put
// in the place of the one that this game read.
std::string Store::howItCameThere() const {
    if (!seenBytes_) return " has appeared where there was none when this game started";
    if (identityOf(file_.parent_path()) != seenFolder_)
        return " is in a folder that has taken the place of the one this game read or saved it in";
    return " was saved by another game since this one last read or saved it";
}

std::string Store::write() {
    std::string json = toJson();
    // The next start would set it aside as it does any file that large.
    if (json.size() > kLargestFile)
        return "it would hold more than " + std::to_string(kLargestFile) + " bytes";
    if (file_.has_parent_path()) {
        if (std::string noFolder = makeFolders(file_.parent_path()); !noFolder.empty()) return noFolder;
    }
    // The folder may have been moved or removed, and another game may have made one in its place.
    if (!claim_ || !claim_->holds(file_.parent_path())) {
        if (const std::error_code failure = claimFolder()) return failure.message();
        if (savesNothing_) return {};
    }
    const Written written = writeFileWhole(file_, json);
    if (!written) return written.failure.message();
    seenBytes_ = std::move(json);
    seenFolder_ = identityOf(file_.parent_path());
    return {};
}

void Store::save() {
    changed_ = false;
    if (file_.empty() || savesNothing_) return;
    const std::string failure = write();
    if (!failure.empty() && !lastSaveFailed_)
        logLine("cannot save " + file_.string() + ": " + failure, LogLevel::Error, kLogTag);
    lastSaveFailed_ = !failure.empty();
}

}  // namespace babbelwin
