#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"

namespace babbelwin {

// The test plays the server. A request stays pending until it is answered or failed; as with the real
// client, the reply comes in a later step, and a failure no sooner than 1 s after its request.
class FakeHttpClient final : public HttpClient {
public:
    const std::vector<HttpRequest>& sent() const { return sent_; }
    std::vector<HttpRequest> pending() const;

    // These settle the oldest pending request whose URL contains `urlPart`; without one it is an Error.
    void answer(std::string_view urlPart, std::string body);
    void fail(std::string_view urlPart, std::string error = "no connection");

    void get(HttpRequest request, Callback callback) override;
    void poll(double seconds) override;

private:
    struct Exchange {
        HttpResponse response;
        Callback callback;
        double requestedAt = 0;
    };

    HttpResponse& settle(std::string_view urlPart);

    std::vector<HttpRequest> sent_;
    std::vector<Exchange> pending_;
    std::vector<Exchange> settled_;
    double now_ = 0;
};

}  // namespace babbelwin
