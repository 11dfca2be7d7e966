/*
 * Holds the one list of routes by name, and points a bench at a real server.
 */
#include "autoplay/route.h"

#include <memory>

#include "engine/net/curl_http_client.h"

namespace babbelwin {

std::map<std::string, Route>& routes() {
    // Made on first use, so that static RouteEntry objects can fill it in any order.
    static std::map<std::string, Route> all;
    return all;
}

void useServer(BenchOptions& options, const std::string& url) {
    options.server = url;
    options.http = std::make_shared<CurlHttpClient>();
}

}  // namespace babbelwin
