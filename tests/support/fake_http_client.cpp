/*
 * Plays the server in three stages: get() queues a request, answer() or fail() moves it to the
 * settled list, and poll() delivers it to its callback. No callback runs before poll(), so a test
 * can settle several requests and then see the replies arrive together in the order they were
 * settled.
 */
#include "support/fake_http_client.h"

#include <algorithm>
#include <utility>

#include "engine/platform/error.h"

namespace babbelwin {

std::vector<HttpRequest> FakeHttpClient::pending() const {
    std::vector<HttpRequest> requests;
    requests.reserve(pending_.size());
    for (const Exchange& exchange : pending_) requests.push_back(exchange.response.request);
    return requests;
}

void FakeHttpClient::answer(std::string_view urlPart, std::string body) {
    HttpResponse& response = settle(urlPart);
    response.succeeded = true;
    response.body = std::move(body);
}

void FakeHttpClient::fail(std::string_view urlPart, std::string error) {
    settle(urlPart).error = std::move(error);
}

HttpResponse& FakeHttpClient::settle(std::string_view urlPart) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Exchange& exchange) {
        return exchange.response.request.url.find(urlPart) != std::string::npos;
    });
    if (found == pending_.end()) throw Error("no request is pending for \"" + std::string(urlPart) + '"');
    // Moved out before the erase, which would destroy it. The reference returned holds only until
    // the settled list changes, so callers fill it in at once.
    settled_.push_back(std::move(*found));
    pending_.erase(found);
    return settled_.back().response;
}

void FakeHttpClient::get(HttpRequest request, Callback callback) {
    sent_.push_back(request);
    pending_.push_back({{std::move(request)}, std::move(callback), now_});
}

void FakeHttpClient::poll(double seconds) {
    now_ = seconds;
    // The list is emptied first, so a callback may send or settle requests without disturbing this
    // loop.
    for (Exchange& exchange : std::exchange(settled_, {})) {
        // A failure that comes too early goes back for a later poll: asked at 2.0 s and failed at
        // 2.2 s, it is delivered from 3.0 s on. Successes do not wait.
        if (!exchange.response.succeeded && now_ < exchange.requestedAt + kEarliestFailure) {
            settled_.push_back(std::move(exchange));
        } else if (exchange.callback) {
            exchange.callback(std::move(exchange.response));
        }
    }
}

}  // namespace babbelwin
