#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/net/http.h"

namespace babbelwin {

// Fetches the privacy policy (yinsi zhengce) and keeps its text (neirong) for the run.
class YinSiZhengCeManager : public Singleton<YinSiZhengCeManager> {
public:
    // A request that the parent's popup makes does not wait behind one that may hang, and a popup that asks
    // every half second does not gather them.
    static constexpr int kMostRequests = 2;

    // Sends a request, unless as many as allowed are still out.
    void addYinSiHttp();

    // Plain lines, each with its line break; empty until a usable reply has come.
    const std::string& getYinSiNeiRong() const { return yinSiNeiRong_; }
    void setYinSiNeiRong(std::string text) { yinSiNeiRong_ = std::move(text); }

    // Reduces HTML to plain lines: tags go, and every entity becomes a space.
    static std::string decodeNeiRong(std::string_view html);

private:
    void onResponseCallback(const HttpResponse& response);

    std::string yinSiNeiRong_;
    int requestsOut_ = 0;
    int failures_ = 0;  // in a row
};

}  // namespace babbelwin
