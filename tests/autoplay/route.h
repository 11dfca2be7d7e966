#pragma once

#include <functional>
#include <map>
#include <string>

#include "autoplay/navigation.h"

namespace babbelwin {

struct Route {
    // Returns when the goal is reached; throws an Error otherwise.
    std::function<void(Player&)> play;
    std::function<void(BenchOptions&)> setUp = {};  // for a route that needs more than a first start
};

std::map<std::string, Route>& routes();

// Has the game ask `url` for what the README's server answers, over real HTTP; the route then keeps to it.
void useServer(BenchOptions& options, const std::string& url);

// One at the end of each file in routes/ puts its route on the list.
struct RouteEntry {
    RouteEntry(const std::string& name, Route route) { routes()[name] = std::move(route); }
};

}  // namespace babbelwin
