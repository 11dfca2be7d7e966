#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

// The layout parts, sounds and numbers that several steps of the bath share.
namespace babbelwin::bath {

// yugang: tub; shui: water. The water lies in two layers, behind the babies and in front of them.
inline constexpr std::string_view kWaterBehind = "yugang/cg_shui1";
inline constexpr std::string_view kWaterInFront = "yugang/cg_shui2";
inline constexpr std::string_view kTubMiddle = "yugang/bb1_";

inline constexpr std::string_view kTapPanel = "shuilongtou";
inline constexpr std::string_view kHairPanel = "toufa";
inline constexpr std::string_view kNosePanel = "bikong";
inline constexpr std::string_view kEarPanel = "erduo";
inline constexpr std::string_view kCloseButton = "close";  // of each panel

inline constexpr std::string_view kSpray = "shacongji";  // insect spray
inline constexpr std::string_view kSponge = "muyulu";    // bath foam
inline constexpr std::string_view kShower = "pentou";    // shower head
inline constexpr std::string_view kTowel = "maojin";     // towel
inline constexpr std::string_view kPuff = "fenpu";       // powder puff
inline constexpr float kToolMoveSeconds = 0.5F;
inline constexpr float kToolParkingX = 1600;

inline constexpr std::string_view kButtonSound = "anniuA.mp3";  // anniu: button
inline constexpr std::string_view kSprayLoop = "shacongji.mp3";
inline constexpr std::string_view kShowerLoop = "pentou.mp3";
inline constexpr std::string_view kPowderLoop = "penfen.mp3";  // puffing powder

// The side of the square with which small things are felt for.
inline constexpr float kFingerSide = 50;
// How foam and water run off a baby.
inline constexpr float kRunOffDepth = 500;
inline constexpr float kRunOffSeconds = 0.5F;

// One of the two knobs of the tap panel, and where its water takes the temperature marker.
struct Knob {
    std::string_view name;    // of the knob, and of its child that turns
    std::string_view jet;     // lizhi: particles
    std::string_view splash;  // hua: spray
    Vec2 markerEnd;
};

// What tells the babies apart.
struct BabyParts {
    // In the room's layout.
    std::string_view spot;    // where it is let into the tub
    std::string_view holder;  // what it sits in there
    std::string_view place;   // where it is put down afterwards
    std::string_view barGroup;
    std::string_view bar;
    // Its own layouts, and its name in them.
    std::string_view cryingFile;
    std::string_view cryingName;
    std::string_view wetFile;
    std::string_view happyFile;
    std::string_view bathedName;
    std::string_view mud;  // zangwu: dirt
    std::string_view carriedPicture;
    float entranceX = 0;  // whence a twin slides in
};

// liangren: the two; zhoumei: frowning; kaixin: happy
inline constexpr BabyParts kFirstTwin{.spot = "yugang/bb1_1",
                                      .holder = "yugang/bb1__1",
                                      .place = "liangren/bb1",
                                      .barGroup = "jindutiao",
                                      .bar = "jindutiao/LoadingBar",
                                      .cryingFile = "ku_left.csb",
                                      .cryingName = "bb1_",
                                      .wetFile = "1_BBZ_ZHOUMEI_HULI.csb",
                                      .happyFile = "1_BBZ_KAIXIN_HULI.csb",
                                      .bathedName = "bb1",
                                      .mud = "cg_zangwu",
                                      .carriedPicture = "cg_4/bb1.png",
                                      .entranceX = -200};

inline constexpr BabyParts kSecondTwin{.spot = "yugang/bb1_2",
                                       .holder = "yugang/bb1__2",
                                       .place = "liangren/bb2",
                                       .barGroup = "jindutiao2",
                                       .bar = "jindutiao2/LoadingBar_2",
                                       .cryingFile = "ku_right.csb",
                                       .cryingName = "bb2_",
                                       .wetFile = "1_BBY_ZHOUMEI_HULI.csb",
                                       .happyFile = "1_BBY_KAIXIN_HULI.csb",
                                       .bathedName = "bb2",
                                       .mud = "zangwu",
                                       .carriedPicture = "cg_4/bb2.png",
                                       .entranceX = 1200};

// The first twin, with the tub to itself.
inline constexpr BabyParts kOnlyBaby = [] {
    BabyParts parts = kFirstTwin;
    parts.spot = kTubMiddle;
    parts.holder = "yugang/bb1__";
    parts.place = "bb1_";
    return parts;
}();

}  // namespace babbelwin::bath
