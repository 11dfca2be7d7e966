#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace babbelwin {

struct HttpRequest {
    std::string url;
    std::string tag;
    // How long the server may keep silent, in connecting or between any two bytes of its reply, the header's
    // included, before the request fails. Zero leaves it to the client's limits.
    std::chrono::seconds silence = {};
};

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;
    std::string body = {};
    std::string error = {};
};

class HttpClient {
public:
    // The response is the callback's to keep, so that a large body need not be copied.
    using Callback = std::function<void(HttpResponse)>;
    static constexpr double kEarliestFailure = 1;  // seconds after the request

    virtual ~HttpClient() = default;

    // The reply comes from a later `poll`. A failure comes no sooner than 1 s after its request, so a
    // caller that retries at once cannot spin.
    virtual void get(HttpRequest request, Callback callback) = 0;
    // Called once a step, with the engine's clock.
    virtual void poll(double seconds) = 0;
};

}  // namespace babbelwin
