#pragma once

#include <filesystem>
#include <string>

namespace babbelwin {

// Values that last from one run to the next.
class Store {
public:
    // With an empty path nothing is read or written.
    explicit Store(std::filesystem::path file = {});

    bool getBool(const std::string& key, bool otherwise = false) const;
    int getInt(const std::string& key, int otherwise = 0) const;
    float getFloat(const std::string& key, float otherwise = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Saves if anything has changed. The engine calls it after every step.
    void flush();
};

}  // namespace babbelwin
