#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>

#include "engine/net/http.h"

namespace babbelwin {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);  // from the start of a transfer to its end
    std::size_t bytes = std::size_t{8} << 20U;                  // of a body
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

    bool hasRoom() const;
    void startWaitingTransfers();
    void deliverReplies();

    HttpLimits limits_;
    double now_ = 0;
    std::unique_ptr<Session> session_;
    std::list<Transfer> transfers_;
};

}  // namespace babbelwin
