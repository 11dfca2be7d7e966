#pragma once

#include <span>
#include <string_view>

#include "framework/game.h"

// The parts of the bedroom's layout that both the level and its tray use.
namespace babbelwin::bedtime {

inline constexpr std::string_view kPlaces = "shiyong";  // in use: where the tray's tools go
inline constexpr std::string_view kBubbles = "paopao";
inline constexpr std::string_view kLampMist = "Particle_yanxun";  // smoke

struct Baby {
    std::string_view restless;  // until it has its pacifier (naizui)
    std::string_view asleep;
    std::string_view dreams;  // the particles of its sleep
    std::string_view mouth;   // the pacifier's place
    int flag;                 // that place's, among the tray's flags
};

// shuijiao, shui: sleep; ku: cry
inline constexpr Baby kOneBaby[]{{"bb1_0", "shuijiao", "Particle_shuijiao", "naizui", 0}};
inline constexpr Baby kTwins[]{{"ku1", "bbshui1", "Particle_shuijiao1", "cg_naizui1", 0},
                               {"ku2", "bbshui2", "Particle_shuijiao2", "cg_naizui2", 5}};

inline std::span<const Baby> babies() {
    if (isTwins()) return kTwins;
    return kOneBaby;
}

}  // namespace babbelwin::bedtime
