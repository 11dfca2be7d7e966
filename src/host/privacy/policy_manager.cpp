/*
 * Fetches the policy, reduces its HTML to plain lines and keeps them. A reply passes through
 * readPolicy and decodeNeiRong before it is stored; a failed or blank one leaves the earlier text
 * alone, so that a caller can simply ask again.
 */
#include "host/privacy/policy_manager.h"

#include <utility>
#include <vector>

#include "framework/state/data.h"
#include "host/replies.h"
#include "host/server.h"

namespace babbelwin {
namespace {

constexpr std::string_view kPath = "/port/api/protocal?p_type=1";
constexpr const char* kRequestTag = "http_yinsizhengce";

// qie: cut. An empty text is one empty piece, so that an empty paragraph stays a line.
std::vector<std::string> decodeNeiRongQie(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = QuibData::getStringVector(text, separator);
    if (pieces.empty()) pieces.emplace_back(text);
    return pieces;
}

// Replaces each stretch from an `opening` to the next `closing`. One that never closes is text.
std::string replaceStretches(std::string_view text, char opening, char closing,
                             std::string_view replacement) {
    std::string result;
    while (true) {
        const std::size_t first = text.find(opening);
        // With no opening, the search starts at npos and finds nothing, so the one test below
        // covers both a missing opening and a missing closing.
        const std::size_t last = text.find(closing, first);
        if (last == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, first)).append(replacement);
        text.remove_prefix(last + 1);
    }
}

// qu: remove
std::string decodeNeiRongQu(std::string_view line) {
    // Tags go first, because a link inside one may hold an & that would otherwise swallow text up
    // to the next semicolon. "<b>A</b>&nbsp;B" becomes "A B".
    return replaceStretches(replaceStretches(line, '<', '>', ""), '&', ';', " ");
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void YinSiZhengCeManager::addYinSiHttp() {
    if (requestsOut_ >= kMostRequests) return;
    // Counted before the send, so that a callback finds its own request counted however soon it
    // comes.
    ++requestsOut_;
    http().get({Server::getInstance().urlOf(kPath), kRequestTag, silenceAfter(failures_)},
               [this](const HttpResponse& response) { onResponseCallback(response); });
}

void YinSiZhengCeManager::onResponseCallback(const HttpResponse& response) {
    // Must precede every return, or two failed requests would block all later ones.
    --requestsOut_;
    if (!response.succeeded) {
        ++failures_;
        logHttpFailure(response.error);
        return;
    }
    failures_ = 0;
    // An unreadable reply goes on as empty text, decodes to a single line break and is refused as
    // blank.
    const std::string html = readPolicy(response.body).value_or("");
    std::string text = decodeNeiRong(html);
    if (isBlank(text)) {
        logHttpFailure("the reply holds no usable policy");
        return;
    }
    logLine("http yinsizhengce neirong:" + html, LogLevel::Debug);
    setYinSiNeiRong(std::move(text));
}

// Splits before it strips, since stripping would remove the separators too. "<p>A<br/>B" gives "A"
// and "B", each with its line break.
std::string YinSiZhengCeManager::decodeNeiRong(std::string_view html) {
    std::string text;
    for (const std::string& paragraph : decodeNeiRongQie(html, "</p>")) {
        for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) {
            text.append(decodeNeiRongQu(line)).push_back('\n');
        }
    }
    return text;
}

}  // namespace babbelwin
