#include "autoplay/route.h"

namespace babbelwin {

std::map<std::string, Route>& routes() {
    static std::map<std::string, Route> all;
    return all;
}

}  // namespace babbelwin
