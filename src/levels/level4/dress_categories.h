#pragma once

#include <array>
#include <string_view>

#include "levels/common/item_list.h"

namespace babbelwin {

enum DRESS_LIST : int {
    DRESS_YIFU = 1,        // clothes
    DRESS_MAOZI = 2,       // hat
    DRESS_YANJING = 3,     // glasses
    DRESS_TOUFA = 4,       // hair
    DRESS_KOUSHUIJIN = 5,  // bib
    DRESS_XIEZI = 6,       // shoes
};

struct DressCategory {
    DRESS_LIST kind;
    std::string_view name;  // of its button on the tray, and in its icons' file names
    int items;              // not counting icon 0
    ItemChoice first;       // for the one baby or the first twin
    ItemChoice second;
};

// In the order of DRESS_LIST.
inline constexpr std::array<DressCategory, 6> kDressCategories{{
    {DRESS_YIFU,
     "yifu",
     12,
     {&QuibData::setYiFu, &SaveFaceView::addDressUpYiFu, 1},
     {&QuibData::setYiFu2, &SaveFaceView::addDressUpYiFu2, 1}},
    {DRESS_MAOZI,
     "maozi",
     8,
     {&QuibData::setMaoZi, &SaveFaceView::addDressUpMaoZi, 0},
     {&QuibData::setMaoZi2, &SaveFaceView::addDressUpMaoZi2, 0}},
    {DRESS_YANJING,
     "yanjing",
     8,
     {&QuibData::setYanJing, &SaveFaceView::addDressUpYanJing, 0},
     {&QuibData::setYanJing2, &SaveFaceView::addDressUpYanJing2, 0}},
    {DRESS_TOUFA,
     "toufa",
     8,
     {&QuibData::setTouFa, &SaveFaceView::addDressUpTouFa, 1},
     {&QuibData::setTouFa2, &SaveFaceView::addDressUpTouFa2, 1}},
    {DRESS_KOUSHUIJIN,
     "koushuijin",
     8,
     {&QuibData::setKouShuiJin, &SaveFaceView::addDressUpKouShuiJin, 0},
     {&QuibData::setKouShuiJin2, &SaveFaceView::addDressUpKouShuiJin2, 0}},
    {DRESS_XIEZI,
     "xiezi",
     8,
     {&QuibData::setShoe, &SaveFaceView::addDressUpXieZi, 1},
     {&QuibData::setShoe2, &SaveFaceView::addDressUpXieZi2, 1}},
}};

}  // namespace babbelwin
