#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/image.h"
#include "host/catalogue/app_type.h"

namespace babbelwin {

// One of the server's lists. Once it is loaded, only its icons change.
struct PromotedList {
    int type = 0;         // the server's number for it
    std::string keyword;  // in the tags of its requests
    bool loaded = false;  // a reply has named an app, if only an installed one
    int failures = 0;     // of its requests
    std::vector<APP_TYPE> apps = {};

    int size() const { return static_cast<int>(apps.size()); }
};

// The catalogue: the other apps that the game promotes, less those that are installed. Nothing is saved.
class AppManager : public Singleton<AppManager> {
public:
    static constexpr int kBadgeRows = 6;
    using Badges = std::array<int, 6>;

    const PromotedList& tuichuList() const { return tuichuList_; }  // tuichu: exit
    const PromotedList& xinList() const { return xinList_; }        // xin: new
    const PromotedList& huobaoList() const { return huobaoList_; }  // huobao: popular

    // Each list is fetched once a run, however many attempts that takes.
    void addTuiChuAppHttp() { requestList(tuichuList_); }
    void addXinAppHttp() { requestList(xinList_); }
    void addHuoBaoAppHttp() { requestList(huobaoList_); }
    bool tuichuLoaded() const { return tuichuList_.loaded; }
    bool xinLoaded() const { return xinList_.loaded; }
    bool huobaoLoaded() const { return huobaoList_.loaded; }

    // Asks for an entry's icon, unless it is there, on its way, or resting after a failure. It is sent as
    // soon as the limits of all icon requests allow, ahead of those that no screen waits for.
    void requestIcon(const PromotedList& list, int index);
    // After a few failures an icon is given up, and its entry is shown without it. It is still asked for now
    // and then, after a long rest, and may yet come.
    bool iconGivenUp(const PromotedList& list, int index) const;
    void addPngHttp(int index) { requestIcon(xinList_, index); }
    void addPngHttp2(int index) { requestIcon(tuichuList_, index); }
    void addPngHttp3(int index) { requestIcon(huobaoList_, index); }

    // Whether the host is to download recommended apps itself.
    bool self_type() const { return selfType_; }
    // Which apps are marked as new: a row of the page's table for the new apps, and indices of popular ones.
    int badgeRow() const { return badgeRow_; }
    const Badges& Bottom_New() const { return bottomNew_; }
    // Until the first promoted-apps page of the run is closed.
    bool getisFirst() const { return isFirst_; }
    void setisFirst(bool isFirst) { isFirst_ = isFirst; }

private:
    std::array<PromotedList*, 3> lists() { return {&tuichuList_, &xinList_, &huobaoList_}; }

    void requestList(PromotedList& list);
    void onResponseCallback(PromotedList& list, const HttpResponse& response);
    void takeApps(PromotedList& list, std::vector<APP_TYPE> apps);
    void drawBadges();
    int getNotGoodIndex();

    // How an icon has fared: a failed one rests for a while before it may be asked for again.
    struct IconTries {
        int failures = 0;
        bool resting = false;
        bool forGood = false;  // no try could help
    };
    struct IconPlace {
        const PromotedList* list;
        int index;
        bool operator==(const IconPlace&) const = default;
    };

    // In pixels, of an icon that arrives now.
    int keptIconSide() const;
    bool mayAskForIcon(const std::string& tag) const;
    bool mayAskNow(IconPlace place) const;
    bool hasFailed(IconPlace place) const;
    void onIconFailed(const std::string& tag, const std::string& error);
    static float restAfter(int failures);
    std::optional<int> lastIconToAskFor(const PromotedList& list, bool retries) const;
    std::optional<IconPlace> nextIconToAskFor();
    void sendIcons();
    void sendIcon(IconPlace place);
    void startIconTicker();
    void onResponseCallbackApp(HttpResponse response);
    void onIconDecoded(const std::string& tag, std::optional<Image> decoded);

    PromotedList tuichuList_{1, "tuichu"};
    PromotedList xinList_{2, "xin"};
    PromotedList huobaoList_{5, "huobao"};
    int badgeRow_ = dice().below(kBadgeRows);
    Badges bottomNew_{1, 6, 10, 20, 30, 40};
    bool selfType_ = true;
    bool isFirst_ = true;
    // The requests that are sent and have not failed.
    std::set<std::string> listTags_;
    std::set<std::string> pngTags_;
    std::size_t iconsOnTheirWay_ = 0;
    std::map<std::string, IconTries, std::less<>> iconTries_;  // by tag, of the icons that have failed
    std::vector<IconPlace> wishes_;  // of the screens, in the order of their first asking, until sent
    bool tickerRuns_ = false;
};

}  // namespace babbelwin
