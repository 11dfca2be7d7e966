/*
 * Fills the item list with the icons of one kind of car part and passes a tapped icon's choice on.
 * Both steps look the kind up in the same table, so a list's pictures and the setters behind them
 * stay matched.
 */
#include "levels/level5/zu_zhuang_che_list_view.h"

#include <array>

namespace babbelwin {
namespace {

constexpr int kLastIcon = 6;

struct PartKind {
    std::string_view iconStem;
    ItemChoice choice;
};

// In the order of CHE_LIST.
constexpr std::array<PartKind, 3> kPartKinds{{
    {"cg_5/cg_ui/cg_cheshen_ui", {&QuibData::setCheShen, &SaveFaceView::addCheShen, 1}},
    {"cg_5/cg_ui/cg_chelun_ui", {&QuibData::setLunTai, &SaveFaceView::addLunTai, 1}},
    {"cg_5/cg_ui/cg_tietu_ui", {&QuibData::setZhuangShi, &SaveFaceView::addZhuangShi, 0}},
}};

// Kinds count from 1 and the table from 0, so CHE_ZHUANGSHI, which is 3, reads entry 2. at()
// throws for a kind outside the table.
const PartKind& partKind(int kind) {
    return kPartKinds.at(kind - CHE_CHESHEN);
}

}  // namespace

void ZuZhuangCheListView::onAddList(CHE_LIST kind) {
    showIcons<ZuZhuangCheListIconView>(kind, partKind(kind).iconStem, kLastIcon, /*canBeDraggedOut=*/true);
}

void ZuZhuangCheListIconView::onClick() {
    choose(partKind(getIconStyle()).choice);
}

}  // namespace babbelwin
