#pragma once

#include <array>
#include <string_view>

#include "levels/level1/food.h"

// Which parts of the feeding room's layout belong to which food.
namespace babbelwin::feeding {

inline constexpr std::string_view kTableItems = "zhuomian/wupin";  // table top / things
inline constexpr std::string_view kOutlines = "zhuomian/touming";  // see-through: the empty places
inline constexpr std::string_view kSpoon = "shaozi";
inline constexpr std::string_view kTissue = "zhijin";
// What lies on a thing: the jam on a slice, the load on the spoon, the food in a wish bubble.
inline constexpr std::string_view kTopping = "flag";
inline constexpr std::string_view kEatingSound = "chi.mp3";

// A slice of toast. It is dragged to the baby.
struct Slice {
    std::string_view item;
    std::string_view target;  // on the tray
    std::string_view marker;  // bounces over it while it is the one left
};

inline constexpr std::array kSlices{Slice{"mianbao1", "mianbao1_0", "head1"},
                                    Slice{"mianbao2", "mianbao2_0", "head2"}};

// A food that is dragged to the baby in its vessel, which then returns to the table.
struct Treat {
    FOOD_TYPE food;
    std::string_view item;    // the table item, the tray target, and the food in that
    std::string_view vessel;  // the table item that it is cooked from
};

inline constexpr Treat kCake{FOOD_DANGAO, "dangao", "moju"};    // moju: mould
inline constexpr Treat kJuice{FOOD_GUOZHI, "guozhi", "beizi"};  // beizi: cup
inline constexpr std::array kTreats{kCake, kJuice};

// A food that is fed with the spoon.
struct Bowl {
    FOOD_TYPE food;
    std::string_view raw;      // the table item that it is cooked from
    std::string_view target;   // on the tray
    std::string_view node;     // wan: bowl
    std::string_view content;  // its opacity is what is left
    std::string_view middle;   // where the spoon's hint leads
    std::string_view spoonful;
};

inline constexpr std::array kBowls{
    Bowl{FOOD_MAIPIAN, "maipianwan", "maipian", "zhuomian/maipian", "zhuomian/maipian/maipian/maipian",
         "zhuomian/maipian/wan", "cg_1/cg_tanchu/maipian/cg_maipchi.png"},
    Bowl{FOOD_TUDOUNI, "tudou", "tudouni", "zhuomian/wan", "zhuomian/wan/cg_tudouni", "zhuomian/wan/wan_",
         "cg_1/cg_tanchu/tudou/tudouni/cg_tudounichi1.png"}};

// The row of a table above that has `value` in a column, or null.
template <class Row, std::size_t Count, class Column, class Value>
const Row* findRow(const std::array<Row, Count>& rows, Column Row::*column, const Value& value) {
    for (const Row& row : rows) {
        if (row.*column == value) return &row;
    }
    return nullptr;
}

}  // namespace babbelwin::feeding
