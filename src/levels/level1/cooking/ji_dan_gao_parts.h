/*
 * Gives the cake's source files one set of paths for part(), so that they agree on the nodes that
 * carry the recipe's state. A path that extends another names a node inside it, which is why
 * hiding or arming a group reaches the parts under it.
 */
#pragma once

#include <string_view>

// The parts of the sponge cake's workspace.
namespace babbelwin::cake {

inline constexpr std::string_view kEgg = "jidan";
inline constexpr std::string_view kShaker = "yanping";
inline constexpr std::string_view kMixer = "jiaobanji_";
// Only the end point of the hint; the drop is tested against kMixerInBowl.
inline constexpr std::string_view kMixerHintPlace = "jiaobanjitishi";

inline constexpr std::string_view kBowlGroup = "dadan";
inline constexpr std::string_view kBowl = "dadan/wan";
inline constexpr std::string_view kBowlFront = "dadan/wan_";
// The egg, shaker and mixer each have a second node in the bowl group: the loose one is dragged,
// and this kind is the target that takes over after the drop.
inline constexpr std::string_view kEggInBowl = "dadan/jidan_";
inline constexpr std::string_view kLeftShell = "dadan/jidan_left";
inline constexpr std::string_view kRightShell = "dadan/jidan_right";
inline constexpr std::string_view kEggWhite = "dadan/danshui";
inline constexpr std::string_view kFallingYolk = "dadan/jidan";  // never seen: it times the yolk
inline constexpr std::string_view kYolk = "dadan/jidanhuang";
inline constexpr std::string_view kShakerOverBowl = "dadan/yanping";
inline constexpr std::string_view kSalt = "dadan/yan";
inline constexpr std::string_view kMixerInBowl = "dadan/jiaobanji";
inline constexpr std::string_view kBatter = "dadan/dangao2";

// A bowl of its own, already placed for pouring: kBowl is dragged onto it, and it does the
// pouring.
inline constexpr std::string_view kPouringBowl = "wan";
inline constexpr std::string_view kPouringBatter = "wan/danye";
inline constexpr std::string_view kMouldGroup = "moju";
inline constexpr std::string_view kMould = "moju/moju";
// Armed until the batter has been poured; done, it marks the start of the oven's part of the game.
inline constexpr std::string_view kBatterInMould = "moju/moju/danye";
// Once done, it ends all touches.
inline constexpr std::string_view kCakePlace = "moju_";

inline constexpr std::string_view kOven = "kaoxiang";
inline constexpr std::string_view kDoor = "kaoxiang/guanmen";  // done: shut; armed: open
inline constexpr std::string_view kOpenDoor = "kaoxiang/kaimen";
// Its tag is the state: marked from the start of baking.
inline constexpr std::string_view kKnob = "kaoxiang/kaiguan";
inline constexpr std::string_view kThermometer = "kaoxiang/wendu";
inline constexpr std::string_view kHeat = "kaoxiang/reqi";
inline constexpr std::string_view kShelf = "kaoxiang/dangao";  // armed: empty
inline constexpr std::string_view kMouldInOven = "kaoxiang/dangao/moju_";
inline constexpr std::string_view kSponge = "kaoxiang/dangao/dangao2";  // armed: raw; done: baked
inline constexpr std::string_view kCakeGrip = "kaoxiang/dangao/dangao";

}  // namespace babbelwin::cake
