#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "engine/platform/files.h"

namespace babbelwin {

// Values that last from one run to the next, in one JSON object. Trouble with the file is logged and never
// stops the game: a damaged one, or one that is not an ordinary file of a sensible size, is set aside as
// "<name>.damaged" (or "<name>.damaged-2", and so on) and read as empty. One that cannot be set aside is not
// saved over, and nothing is saved that would be too large to be read again.
//
// The first save claims the file's folder, and a save that finds another folder in its place claims that
// one. A game that finds it claimed, or finds that another game has saved since it last read or saved the
// file, plays on without saving, so that neither undoes the other; so does one that finds a file where
// there was none when it started, as on a stick plugged in while it runs, or one in a folder that has taken
// the place of the one it read, as on another stick.
class Store {
public:
    // With an empty path nothing is read or written.
    explicit Store(std::filesystem::path file = {});
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    // A key that holds another kind of value counts as missing.
    bool getBool(const std::string& key, bool otherwise = false) const;
    int getInt(const std::string& key, int otherwise = 0) const;
    float getFloat(const std::string& key, float otherwise = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Saves if anything has changed. The engine calls it after every step.
    // A save that fails is tried again with the next change, and at the end.
    void flush();

private:
    using Value = std::variant<bool, int, float>;

    template <class T>
    T get(const std::string& key, T otherwise) const;
    void set(const std::string& key, Value value);
    bool parse(const std::string& json);
    std::string toJson() const;
    void setTroubleAside(const std::string& trouble);
    // The claim's failure. Where another game has the folder, or has saved since this one read the file, it
    // is none, and this game keeps nothing from then on.
    std::error_code claimFolder();
    void keepWhatIsThere();
    std::string howItCameThere() const;
    // Why the values are not on the disk; empty if they are, or if this game keeps nothing.
    std::string write();
    void save();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    // What the file held when this game last read or saved it, so that a claim can tell whether another game
    // has saved since.
    std::optional<std::string> seenBytes_;
    // The folder that held it then, so that a claim can tell another folder put in its place.
    std::optional<FolderIdentity> seenFolder_;
    std::unique_ptr<FolderClaim> claim_;
    bool changed_ = false;
    bool lastSaveFailed_ = false;
    bool savesNothing_ = false;
};

}  // namespace babbelwin
