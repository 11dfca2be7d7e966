#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/views/base_view.h"
#include "host/catalogue/app_manager.h"

namespace babbelwin {

// What the catalogue's screens share: they wait for their lists, fill one cell after another as the icons
// arrive, and open the app after which a tapped cell is named.
class CatalogueView : public QuibBaseView {
protected:
    static constexpr std::string_view kSpinnerName = "app_loading";
    static constexpr std::string_view kFrame = "kuang";  // frame: the part of a cell that holds the icon
    static constexpr std::string_view kLabel = "name";
    // How much of a name a label gets, in bytes. The longer is more than any label has room for.
    static constexpr std::size_t kShortName = 18;
    static constexpr std::size_t kLongName = 256;
    // How soon a cell looks for its icon again.
    static constexpr float kEagerRetry = 0.01F;
    static constexpr float kPatientRetry = 0.1F;
    // How long a cell waits for its icon before it shows its app without it, so that an icon that is slow to
    // come holds up the cells after it no longer than this.
    static constexpr double kIconPatience = 1;

    static AppManager& catalogue() { return AppManager::getInstance(); }

    // Calls `getHttp` now, and then every 0.1 s as the action of that tag, until it succeeds.
    void pollCatalogue(int tag);
    // Starts to fill the cells if their lists are loaded, and tells whether they were.
    virtual bool getHttp() = 0;
    // What a cell does as its app's icon comes, or does not.
    struct IconWait {
        std::function<void()> show;  // puts the app in the cell, with its icon if that is there
        // When the catalogue has given the icon up. True if the app keeps its cell all the same.
        std::function<bool()> without;
        std::function<void()> addLateIcon;  // to a cell that shows the app without it
    };
    // Asks for the entry's icon until it is there, and then calls `show`; or calls `show` after `patience`
    // seconds. If the catalogue gives the icon up first, calls `without`. A cell that shows its app without
    // the icon gets it with `addLateIcon` if it comes later.
    void awaitIcon(const PromotedList& list, int index, float retrySeconds, IconWait wait,
                   double patience = kIconPatience);

    // A random number (suiji shu) without repeats: indices of the list, then those set aside, and -1 when
    // all have been drawn.
    void fillSuiJiList(const PromotedList& list);
    int getSuiJiShu();
    // An app whose icon the catalogue has given up makes way for others, and is shown only where no other is
    // left. Whether one is left to draw whose icon may still come.
    bool hopefulAppLeft(const PromotedList& list) const;
    void setAside(int index) { setAside_.push_back(index); }

    static Node& addCellSpinner(Node& parent);
    // One pale spinner on the UI node, for screens that move it to the cell which waits.
    Node& addRovingSpinner(const Node& firstCell);
    static void moveOnto(Node& spinner, const Node& target);

    static void hideAll(const Node& cells);
    static void nameCell(Node& cell, Node& label, const APP_TYPE& app, std::size_t labelBytes = kLongName);
    // Behind the frame, stretched to its box. `spare` counts the picture that many pixels larger.
    static Node& addPicture(Node& frame, const APP_TYPE& app, float spare = 0);
    static void fadeIn(Node& node);
    // False if the list has no app of the cell's name.
    static bool openApp(const PromotedList& list, const Node& cell);

    void slideIn();
    // Takes no more touches; after `wait` it slides to `x`, runs `callback` and goes.
    void slideOut(float x, float wait = 0, std::function<void()> callback = {});
    bool canTouch() const { return !getIsClose(); }

private:
    void awaitIconUntil(const PromotedList& list, int index, float retrySeconds, double deadline,
                        IconWait wait);
    void addIconWhenItComes(const PromotedList& list, int index, std::function<void()> addLateIcon);

    std::vector<int> suiJiList_;
    std::vector<int> setAside_;
};

}  // namespace babbelwin
