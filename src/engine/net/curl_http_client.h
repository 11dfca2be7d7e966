#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>

#include "engine/net/http.h"

namespace babbelwin {

// A transfer is judged by its progress, not by a clock: it fails once it has brought fewer than `slowest`
// bytes a second, on average over the last few seconds, for `slowFor`, or for that and the silence that its
// request allows. So one that stalls or trickles ends within seconds, and one that keeps moving, however
// slowly the link carries it, goes on to its end. Connecting brings nothing, and may take as long. These
// seconds, and those of a request's silence, count only while the game polls the client.
struct HttpLimits {
    std::size_t slowest = 512;
    std::chrono::seconds slowFor = std::chrono::seconds(6);
    std::size_t bytes = std::size_t{8} << 20U;  // of a body
    int redirects = 5;
    int parallelTransfers = 8;  // further requests wait their turn
    int openTransfers = 64;     // running or waiting; a request beyond them fails
};

// Speaks http and https only, redirects included. Any status but 2xx is a failure, and a failure has no body.
// A request that finds as many open as the limits allow fails too, so that its queue stays short.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    // Requests that are still open end without a reply.
    ~CurlHttpClient() override;

    void get(HttpRequest request, Callback callback) override;
    void poll(double seconds) override;

private:
    class Session;
    class Transfer;

    void countPolledTime(double seconds);
    bool hasRoom() const;
    void startWaitingTransfers();
    void deliverReplies();

    using Clock = std::chrono::steady_clock;

    HttpLimits limits_;
    double now_ = 0;
    double polled_ = 0;  // seconds of the time in which the game polled
    std::optional<Clock::time_point> polledAt_;
    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
};

}  // namespace babbelwin
