#pragma once

#include "levels/common/save_face_view.h"

namespace babbelwin {

// Bedtime. The child tidies the toys into their box; then the tray (Level6ToolView) brings what the babies
// need to fall asleep. The room's bubbles live here too.
class Level6View : public SaveFaceView {
public:
    // Shows a bubble (paopao), and lets it drift about the window for ever.
    void addPaoPaoAction(Node* node);
    // Sets every bubble off on a fresh course.
    void stirBubbles();

    int getWanjuNum() const { return wanjuNum_; }

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void InitRoom();
    void openYouMayLike();

    bool grabToy(const Touch& touch);
    void dropIntoBox(const Node& toy);
    void onToyStored();
    void openTray();

    bool popBubble(Vec2 point);
    void burstBubble(Node& bubble);
    void blowBubble(Vec2 point);

    Vec2 wanjuPos_;     // wanju: toy. Where the box's slot waits for one.
    int wanjuNum_ = 0;  // how many are in the box
};

}  // namespace babbelwin
