#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/catalogue/app_type.h"

// What the server sends may be anything. These read it in linear time, and bound what is kept of it.
namespace babbelwin {

// Every app that is kept gets an icon in memory and a cell on a page.
inline constexpr std::size_t kMostAppsInList = 600;
// A text is laid out within one frame.
inline constexpr std::size_t kLongestPolicy = std::size_t{512} * 1024;

// The first apps of a list reply, without their pictures; none if it is no such reply.
std::vector<APP_TYPE> readAppList(std::string_view body);

// The HTML of a policy reply; nothing if it is no such reply, or too long to show.
std::optional<std::string> readPolicy(std::string_view body);

}  // namespace babbelwin
