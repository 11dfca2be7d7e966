#pragma once

#include <optional>
#include <string>

namespace babbelwin {

// A static method of the host, named the way JNI names it.
struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    std::optional<std::string> argument = {};
};

// The application that runs the game: a JVM, or the desktop host.
class Host {
public:
    virtual ~Host() = default;
    // The method's string result, empty for a void method; nothing if the host has no such method.
    virtual std::optional<std::string> call(const HostCall& call) = 0;
};

}  // namespace babbelwin
