#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/progress_bar.h"
#include "levels/common/save_face_view.h"
#include "levels/level4/level4_list_view.h"

namespace babbelwin {

// Level 4, dressing up. The messy clothes come off, a twin is picked, and then the tray opens the lists.
// A baby is dressed once it has been given items of five of the six categories.
class Level4View : public SaveFaceView {
public:
    static inline Weak<Level4View> Level4ViewInstance;

    Level4ListView& dressListView() const { return *dressListView_; }
    // For the cheer after Next.
    void bringBothTwinsForward();

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { onDropMove(touch); }
    void onTouchEnded(const Touch& touch) override;
    void onItemLanded(const Landing& landing) override;

private:
    static constexpr int kCategories = 6;
    using DoneFlags = std::array<bool, kCategories>;

    // One baby's share of the members below.
    struct Baby {
        std::string_view name;
        std::string_view barGroup;  // its bar has the same name
        Weak<ProgressBar>& jinDuTiao;
        DoneFlags& doneFlags;

        bool isDressed() const;
    };

    void putOnLastChoices();
    void addJinDuTiao();

    // level4_messy_clothes.cpp
    void startMessyClothes();
    bool grabMessyPiece(const Touch& touch);
    void onMessyPieceGone(Node& piece);

    // level4_twins.cpp
    Node& buttonOf(const Baby& twin) const;
    void hideTwinButtons();
    void showTwinButtons();
    void pickTwinAt(Vec2 point);

    void countCategory(Baby& baby);

    // Of the one baby or the first twin, and of the second twin.
    Weak<ProgressBar> jinDuTiao_;  // progress bar
    Weak<ProgressBar> jinDuTiao2_;
    DoneFlags doneFlags_ = {};  // the categories that have been counted
    DoneFlags doneFlags2_ = {};
    std::vector<Baby> babies_;

    Weak<Level4ListView> dressListView_;
};

}  // namespace babbelwin
