#pragma once

namespace babbelwin {

// What a baby can wish for. It is also the tag of the table item that the food is cooked from.
enum FOOD_TYPE : int {
    FOOD_NONE = 0,
    FOOD_MAIPIAN = 1,  // oatmeal
    FOOD_MIANBAO = 2,  // bread: toast with jam
    FOOD_GUOZHI = 3,   // fruit juice
    FOOD_DANGAO = 4,   // cake
    FOOD_TUDOUNI = 5,  // mashed potato
};

inline constexpr int kFoodCount = 5;

}  // namespace babbelwin
