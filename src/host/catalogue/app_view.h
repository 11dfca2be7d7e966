#pragma once

#include "engine/ui/scroll_view.h"
#include "host/catalogue/catalogue_view.h"

namespace babbelwin {

// The promoted-apps page: the new apps in a strip of fixed cells, and below it the popular ones in as many
// rows (gengduo ceng: "more" tiers) as they need.
class AppView : public CatalogueView {
public:
    // Adds a page to the scene, above the five layers.
    static void open() { runningScene().add(create<AppView>()); }

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    std::optional<int> touchPriority() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchWithdrawn(const Touch& touch) override;
    bool getHttp() override;

private:
    // One app's place on the page, and the fill step that follows it.
    struct Slot {
        Weak<Node> cell;
        const PromotedList& list;
        int index;
        bool badged;
        std::function<void()> next;
    };

    void addPage();
    void makeRoomForRows();
    void addXin(int xinIndex);
    void addGengDuoCeng(int row);
    void addGengDuoIcon(int gengDuoCeng, int gengDuoIndex);
    void addIcon(const Slot& slot);
    void showIcon(const Slot& slot, bool fresh);

    void onTap(Vec2 point) const;
    void onClose(Node& button);

    Weak<ScrollView> scrollView_;
    Weak<Node> closeNode_;
    Weak<Node> spinner_;
    int gengDuoCount_ = 0;                 // of rows
    double iconPatience_ = kIconPatience;  // of each cell
    bool needLayout_ = true;
    bool canScroll_ = false;
};

}  // namespace babbelwin
