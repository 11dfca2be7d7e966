#pragma once

#include <string_view>

#include "engine/engine.h"
#include "framework/screen_manager.h"
#include "framework/views/base_view.h"

namespace babbelwin {

// The two permanent controls: the gear menu, top left, and the Next button, top right.
// Each button is named after its picture: "mainbtn_next.png" is "next".
class QuibButtonLayer : public Layer, public Singleton<QuibButtonLayer> {
public:
    // Sets the layer up for the current scene.
    void changeScene();

    // A view shows Next when its goal is reached; showing it sparkles and chimes.
    void onNextVisible(bool visible);
    bool isNextVisible() const { return nextItem_->isVisible(); }
    // From the press of Next until what follows it, 2.5 s later. Next is hidden then, yet the goal was
    // reached.
    bool isNextUnderWay() const;
    void onNext();

    // Takes the photo.
    void onSave();

    bool isMenuOpen() const { return setOffItem_->isVisible(); }
    Node& button(std::string_view name) const;

protected:
    void onCreate() final { onRun(); }

private:
    void onRun();
    void addMenu();
    void addNext();
    static Node& addButton(Node& menu, std::string_view name, std::function<void()> action);

    void onSetOn();
    void onSetOff();
    void closeMenu();
    void foldButtons(bool open);
    void foldMoreGames(bool open);
    float step() const;

    void leaveFor(CURRENTSCENE scene);
    void onHome();
    void onMap();
    void onCollect();
    void releaseBalloon(int number, float wait);
    void onMusicOff();
    void onMusicOn();
    void showMusicButtons();
    void onCommon();

    Weak<Node> menu_;
    Weak<Node> nextItem_;
    Weak<Node> homeItem_;
    Weak<Node> collectItem_;
    Weak<Node> musicOnItem_;  // shown while the sound is on
    Weak<Node> musicOffItem_;
    Weak<Node> saveItem_;
    Weak<Node> commonItem_;
    Weak<Node> mapItem_;
    Weak<Node> setOnItem_;   // the gear
    Weak<Node> setOffItem_;  // the gear that closes the menu
    Weak<Node> moreGamesBtn_;
};

// The cheer after Next. For its half second it swallows every touch.
class StepEndView : public QuibUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

}  // namespace babbelwin
