/*
 * Lets the child drag bedtime tools from the tray to places in the level's room, and darkens the
 * room once each place has its tool. InitRoom() builds a table of places, each with the tool it
 * waits for and an action to run on arrival. Touches pick the free places by tool name and
 * opacity. An arrival marks the place and its flag as done; the release reads the flags for the
 * ending, then sends the tool back or uses it up.
 */
#include "levels/level6/level6_tool_view.h"

#include <algorithm>

#include "levels/common/sounds.h"
#include "levels/common/veil.h"
#include "levels/level6/level6_view.h"
#include "levels/level6/room.h"

namespace babbelwin {
namespace {

using namespace bedtime;

constexpr std::string_view kTray = "ui";
constexpr std::string_view kMusicPlayer = "bofangqi";
constexpr std::string_view kAromaLamp = "xunxiangdeng";
constexpr std::string_view kCuddlyToy = "wanju";
constexpr std::string_view kPacifier = "naizui";
constexpr std::string_view kBubbleMaker = "paopao";
constexpr std::string_view kTools[]{kMusicPlayer, kAromaLamp, kCuddlyToy, kPacifier, kBubbleMaker};
constexpr std::string_view kLampPlace = "xundeng";
constexpr std::string_view kNotes[]{"Particle_1", "Particle_2"};

// The pacifiers' flags are the babies'.
enum Flag : int { kMusicFlag = 1, kLampFlag, kToyFlag, kBubblesFlag };

constexpr std::string_view kLullaby = "yaolanqu.mp3";  // cradle song

constexpr int kNightOpacity = 125;
constexpr float kDimSeconds = 0.5F;
constexpr Vec2 kTrayExit{500, 0};

void fallAsleep(const Node& room, const Baby& baby) {
    room.part(baby.asleep).setVisible(true);
    room.part(baby.restless).setVisible(false);
}

}  // namespace

void Level6ToolView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("6_ui.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL));
    InitRoom();
}

void Level6ToolView::InitRoom() {
    places_ = {
        {kMusicPlayer, kMusicPlayer, kMusicFlag, [this] { playLullaby(); }},
        {kAromaLamp, kLampPlace, kLampFlag, [this] { level().part(kLampMist).setVisible(true); }},
        {kCuddlyToy, kCuddlyToy, kToyFlag, [] {}},
        {kBubbleMaker, kBubbleMaker, kBubblesFlag, [this] { level().stirBubbles(); }},
    };
    for (const Baby& baby : babies()) {
        places_.push_back({kPacifier, baby.mouth, baby.flag, [this, baby] { fallAsleep(level(), baby); }});
    }
    // The flags index this vector, so they must be distinct and run from 0 to one below the number
    // of places. One baby gives 4 + 1 places and flags 0 to 4; twins give 4 + 2 and flags 0 to 5.
    doneFlags_.assign(places_.size(), false);
}

void Level6ToolView::onExit() {
    SaveFaceView::onExit();
    // Brings back the background music that playLullaby() stopped.
    sound().onPlayBgSoundAD();
}

Level6View& Level6ToolView::level() const {
    // The cast relies on Level6View::openTray() adding this view directly to the level.
    return parent()->as<Level6View>();
}

Node& Level6ToolView::nodeOf(const Place& place) const {
    return level().part(kPlaces).part(place.name);
}

// The pointers reach into places_, so they hold only while that vector is unchanged; InitRoom()
// fills it before any drag.
std::vector<const Level6ToolView::Place*> Level6ToolView::freePlacesFor(const Node& tool) const {
    std::vector<const Place*> free;
    for (const Place& place : places_) {
        // Level6View::InitRoom() arms the places, and arriveAt() takes them out of this state.
        if (place.tool == tool.name() && nodeOf(place).opacity() == OPACITY_ARMED) free.push_back(&place);
    }
    return free;
}

bool Level6ToolView::onTouchBegan(const Touch& touch) {
    for (const std::string_view name : kTools) {
        Node& tool = part(kTray).part(name);
        if (!getIsClickNode(tool, touch.location)) continue;
        beginDrag(tool, touch);
        const std::vector<const Place*> free = freePlacesFor(tool);
        // With both twins waiting, the second one's place is used here, as it was added last,
        // though either mouth takes the pacifier.
        if (!free.empty()) effects().addMoveHead(tool, nodeOf(*free.back()));
        return true;
    }
    return false;
}

void Level6ToolView::onTouchMoved(const Touch& touch) {
    if (getDropNode() == nullptr || isDropTaken()) return;
    for (const Place* place : freePlacesFor(*getDropNode())) {
        if (getIsClickNode(nodeOf(*place), touch.location)) arriveAt(*place);
    }
    onDropMove(touch);
}

void Level6ToolView::onTouchEnded(const Touch& touch) {
    if (getDropNode() == nullptr) return;
    const bool allDone = std::find(doneFlags_.begin(), doneFlags_.end(), false) == doneFlags_.end();
    // dimRoom() shows Next, so a later release doesn't dim the room again.
    if (allDone && !buttons().isNextVisible()) dimRoom();
    releaseTool(touch);
}

void Level6ToolView::arriveAt(const Place& place) {
    effects().removeMoveHead();
    onPlayEffect(kDropSound);
    nodeOf(place).setOpacity(OPACITY_DONE);
    getDropingView()->setVisible(false);
    doneFlags_.at(place.flag) = true;
    place.onArrival();
}

void Level6ToolView::playLullaby() const {
    const Node& player = level().part(kPlaces).part(kMusicPlayer);
    // The level hid these with the other children of the places when it started.
    for (const std::string_view notes : kNotes) player.part(notes).setVisible(true);
    sound().onStopBgSoundAD();
    sound().onPlayLoopEffect(kLullaby);
}

// A tool goes back to the tray for as long as a place waits for it, so the pacifier serves both twins.
void Level6ToolView::releaseTool(const Touch& touch) {
    const Node& tool = *getDropNode();
    // One test covers a miss and a tool with work left. After the first twin's mouth is filled the
    // second is still free, so the pacifier goes back; after the second none is free and the drag
    // ends for good.
    if (!freePlacesFor(tool).empty()) {
        onDropEnd(touch);
        return;
    }
    if (isTwins() && tool.name() == kPacifier) onPlayEffect(kDropSound);
    finishDrag();
}

void Level6ToolView::dimRoom() const {
    buttons().onNextVisible(true);
    for (const Baby& baby : babies()) level().part(baby.dreams).setVisible(true);
    spreadVeil(level().part(kVeil), kDimSeconds, kNightOpacity);
    // The tray moves off by 500 in the same half second in which the veil spreads.
    part(kTray).run(moveBy(kDimSeconds, kTrayExit));
}

}  // namespace babbelwin
