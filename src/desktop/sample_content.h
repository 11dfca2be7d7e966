#pragma once

#include <string>
#include <string_view>

// The sample server's replies, as JSON.
namespace babbelwin {

// `iconFolder` is the URL below which the icons are served. An unknown type has no apps.
std::string sampleAppList(std::string_view type, const std::string& iconFolder);
std::string samplePolicy();

}  // namespace babbelwin
