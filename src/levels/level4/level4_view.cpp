// Building the level, and counting what is put on.
#include "levels/level4/level4_view.h"

#include <algorithm>
#include <utility>

#include "framework/game.h"
#include "levels/common/progress_group.h"
#include "levels/level4/level4_tool_view.h"

namespace babbelwin {
namespace {

// Five categories fill the bar: 5 x 20 = 100.
constexpr float kPercentPerCategory = 20;

}  // namespace

bool Level4View::Baby::isDressed() const {
    return jinDuTiao->percent() >= kFullBar;
}

void Level4View::onRun() {
    addUIBg("4_bj.csb");
    // The timeline makes the babies blink.
    addUI(QuibReaderManager::getActionNodeFromStudio(isTwins() ? "4_2.csb" : "4_1.csb", ALIGN_CENTER,
                                                     SCALE_SMALL));
    add(create<Level4ToolView>());
    dressListView_ = add(create<Level4ListView>());
    dressListView_->setVisible(false);
    Level4ViewInstance = this;

    // The entry refers to the members, not to copies. The bar is still unset here; addJinDuTiao()
    // assigns it later through this reference.
    babies_.push_back({"bb1", isTwins() ? "jindutiao1" : "jindutiao", jinDuTiao_, doneFlags_});
    if (isTwins()) {
        babies_.push_back({"bb2", "jindutiao2", jinDuTiao2_, doneFlags2_});
        // Needs both entries in babies_, because it loops over them.
        hideTwinButtons();
    }
    // Dresses the babies before play starts, with mark off and no icon to come from.
    putOnLastChoices();
    startMessyClothes();
    addJinDuTiao();
}

void Level4View::putOnLastChoices() {
    for (const DressCategory& category : kDressCategories) {
        (this->*category.first.apply)(/*mark=*/false, nullptr, {});
        if (isTwins()) (this->*category.second.apply)(/*mark=*/false, nullptr, {});
    }
}

void Level4View::addJinDuTiao() {
    for (Baby& baby : babies_) baby.jinDuTiao = showProgress(part(baby.barGroup), 0, baby.barGroup);
}

bool Level4View::onTouchBegan(const Touch& touch) {
    // The messy pieces come first: a touch that grabs one starts a drag and can't pick a twin as
    // well.
    if (grabMessyPiece(touch)) return true;
    if (isTwins()) pickTwinAt(touch.location);
    return false;
}

void Level4View::onItemLanded(const Landing& landing) {
    Baby& baby = babies_.at(landing.wearer == Wearer::FirstBaby ? 0 : 1);
    // exchange() returns the old flag, so a category counts once for each baby. A second item of
    // the same category changes the clothes but not the bar.
    if (!std::exchange(baby.doneFlags.at(landing.category), true)) countCategory(baby);
    effects().addParticle("particle_shan.plist", part(baby.name));  // shan: glitter
    sound().onPlayEffect(kChimeSound);
}

void Level4View::countCategory(Baby& baby) {
    // The sixth category adds nothing, so the smile and Next come only once.
    if (baby.isDressed()) return;
    baby.jinDuTiao->setPercent(baby.jinDuTiao->percent() + kPercentPerCategory);
    if (baby.isDressed()) showSmile(part(baby.barGroup), baby.barGroup);
    // With twins, both bars must be full: at 100 and 80, Next stays away and the list stays open
    // until the second twin gets one more category.
    if (std::ranges::all_of(babies_, &Baby::isDressed)) {
        buttons().onNextVisible(true);
        dressListView_->onListVisible(false);
    }
}

}  // namespace babbelwin
