// Any bytes, as either of the server's replies and as the policy's HTML.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/utf8.h"
#include "host/privacy/policy_manager.h"
#include "host/replies.h"

namespace babbelwin {
namespace {

// Aborts instead of returning or throwing, so that the fuzzer counts the input as a crash in every
// build.
void require(bool condition) {
    if (!condition) std::abort();
}

void checkReduction(std::string_view html) {
    const std::string text = YinSiZhengCeManager::decodeNeiRong(html);
    // The closing newline is the one byte by which the text may outgrow its HTML: "plain" has 5
    // bytes and gives 6.
    require(text.ends_with('\n') && text.size() <= html.size() + 1);
    if (html.find_first_of("<&") == std::string_view::npos) require(text == std::string(html) + '\n');
}

void checkApp(const APP_TYPE& app) {
    constexpr std::size_t kLabelBytes = 18;
    const std::string_view label = cutAtCharacter(app.app_name, kLabelBytes);
    require(label.size() <= kLabelBytes && app.app_name.starts_with(label));
    // The package is the tail of the link, such as "a=b" of "x?id=a=b", or the whole link.
    require(app.app_link.ends_with(app.package()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::ranges::for_each(readAppList(body), checkApp);
    if (const auto html = readPolicy(body)) checkReduction(*html);
    // Few inputs parse as a policy reply, so the raw bytes are also reduced as HTML themselves.
    checkReduction(body);
    return 0;
}

}  // namespace babbelwin
