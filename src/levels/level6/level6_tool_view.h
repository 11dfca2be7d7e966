#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "levels/common/save_face_view.h"

namespace babbelwin {

class Level6View;

// Bedtime's tray, a child of the level's view: a music player, an aroma lamp, a toy, a pacifier and a bubble
// maker. Once every place in the room has its tool, the light goes down.
class Level6ToolView : public SaveFaceView {
protected:
    void onRun() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    // A place in the room, the tool that it waits for, and what happens when that arrives.
    struct Place {
        std::string_view tool;
        std::string_view name;
        int flag;
        std::function<void()> onArrival;
    };

    void InitRoom();
    Level6View& level() const;
    Node& nodeOf(const Place& place) const;
    std::vector<const Place*> freePlacesFor(const Node& tool) const;

    void arriveAt(const Place& place);
    void playLullaby() const;
    void releaseTool(const Touch& touch);
    void dimRoom() const;

    std::vector<Place> places_;
    std::vector<bool> doneFlags_;
};

}  // namespace babbelwin
