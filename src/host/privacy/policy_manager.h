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
    // Sends a request, unless one is still out, so that a server that hangs does not gather them.
    void addYinSiHttp();

    // Plain lines, each with its line break; empty until a usable reply has come.
    const std::string& getYinSiNeiRong() const { return yinSiNeiRong_; }
    void setYinSiNeiRong(std::string text) { yinSiNeiRong_ = std::move(text); }

    // Reduces HTML to plain lines: tags go, and every entity becomes a space.
    static std::string decodeNeiRong(std::string_view html);

private:
    void onResponseCallback(const HttpResponse& response);

    std::string yinSiNeiRong_;
    bool isAsking_ = false;
};

}  // namespace babbelwin
