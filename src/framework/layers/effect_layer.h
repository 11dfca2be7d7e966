#pragma once

#include <functional>
#include <string_view>

#include "engine/engine.h"

namespace babbelwin {

// Where a hint goes on its node.
enum HEADPOSITION : int {
    HEAD_LEFT_TOP = 0,
    HEAD_LEFT_BOTTOM = 2,
    HEAD_RIGHT_TOP = 3,
    HEAD_RIGHT = 4,
    HEAD_RIGHT_BOTTOM = 5,
    HEAD_CENTER = 6,
    HEAD_TOP = 7,
    HEAD_BOTTOM = 8,
};

// Which way the arrow glides onto its place.
enum HEADMOVE : int {
    HEADMOVE_UP = 0,
    HEADMOVE_DOWN = 1,
    HEADMOVE_STILL = 2,
    HEADMOVE_UP_LEFT = 4,
    HEADMOVE_DOWN_LEFT = 5,
    HEADMOVE_UP_RIGHT = 6,
    HEADMOVE_DOWN_RIGHT = 7,
};

// The names of the effect layer's children.
inline constexpr std::string_view kDragCopyName = "drop_view";
inline constexpr std::string_view kInstructHeadName = "instruct_head";
inline constexpr std::string_view kClickHeadName = "click_head";
inline constexpr std::string_view kMoveHeadName = "move_head";
inline constexpr std::string_view kCurtainName = "loading_view";

inline constexpr std::string_view kLittleStars = "xiaoxing.plist";  // xiaoxing: little stars

// What floats above the game, in window coordinates: hints (one of each kind at a time), particles, stars,
// and the dragged copy. A scene change empties it.
class QuibEffectLayer : public Layer, public Singleton<QuibEffectLayer> {
public:
    void addParticle(std::string_view file, Vec2 point);
    void addParticle(std::string_view file, const Node& node) { addParticle(file, node.windowPosition()); }

    // An arrow that points at a node.
    void addInstructHead(const Node& node, HEADPOSITION position, HEADMOVE move, bool pushOut = false);
    void removeInstructHead() { removeHead(kInstructHeadName); }
    // A finger that taps it.
    void addClickHead(const Node& node, HEADPOSITION position = HEAD_CENTER);
    void removeClickHead() { removeHead(kClickHeadName); }
    // A hand that slides from a thing to its place.
    void addMoveHead(Vec2 from, Vec2 to);
    void addMoveHead(const Node& from, Vec2 to) { addMoveHead(from.windowPosition(), to); }
    void addMoveHead(const Node& from, const Node& to) { addMoveHead(from, to.windowPosition()); }
    void removeMoveHead() { removeHead(kMoveHeadName); }
    void removeHeads();

    // While there is one, the layer swallows every new touch.
    void addDragCopy(const Ref<Node>& copy);
    bool hasDragCopy() const { return find(kDragCopyName) != nullptr; }

    // The curtain between two screens, while it falls, covers and tiles away.
    bool hasCurtain() const { return find(kCurtainName) != nullptr; }

    // While it is on, stars twinkle all over the window.
    bool getIsScreenStar() const { return isScreenStar_; }
    void setIsScreenStar(bool on) { isScreenStar_ = on; }
    void addScreenStar();

protected:
    void onCreate() override;

private:
    Node& addHead(std::string_view name, std::string_view picture);
    void removeHead(std::string_view name) const;
    void addStar();

    bool isScreenStar_ = false;
};

// The small rewards.
class QuibEffectManager : public Singleton<QuibEffectManager> {
public:
    // The bump of a pressed button.
    static void playBigToSmall(Node& node, std::function<void()> callback = {});
    // A burst and a chime: for an item put on, and for a task done.
    static void addDressUpPar(const Node& node);
    static void addFinishedPar(const Node& node);
};

}  // namespace babbelwin
