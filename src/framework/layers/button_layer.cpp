// The buttons and how the menu folds. What they do is in button_layer_actions.cpp.
#include "framework/layers/button_layer.h"

#include <array>
#include <utility>

#include "engine/ui/menu.h"
#include "framework/game.h"
#include "framework/wiring.h"

namespace babbelwin {
namespace {

constexpr float kBtnMargin = 10;

constexpr float kNextPulseSmall = 0.8F;
constexpr float kNextPulseLarge = 1.2F;
constexpr float kNextPulseSeconds = 1.5F;

constexpr float kFoldSeconds = 0.3F;
constexpr float kStraightenSeconds = 0.1F;
constexpr float kTurn = 60;

// Places are counted in steps from the gear. A button whose closed place is the gear's hides there.
struct Fold {
    // The folds refer to their buttons without owning them, and live only as long as one call of
    // foldButtons.
    Node& item;
    Vec2 closed;
    Vec2 open;
    float closingTurn;
    float openingTurn;
};

// The more-games button hangs below the column, and one step higher while there is no map button.
constexpr float kMoreGamesClosedSteps = 3;
constexpr float kMoreGamesOpenSteps = 6;
constexpr float kMoreGamesGap = 20;

void fold(Node& button, bool open, Vec2 place, float turn, bool hideAtEnd) {
    // A fold can start while the last one still runs; without this, both would pull at the button.
    button.stopActions();
    button.run(sequence({parallel({moveTo(kFoldSeconds, place, open ? Ease::BackOut : Ease::BackIn),
                                   rotateTo(kFoldSeconds, turn)}),
                         rotateTo(kStraightenSeconds, 0), hideAtEnd ? hide() : delay(0)}));
}

void swapGears(Node& leaving, Node& coming) {
    // The two half turns take kFoldSeconds together, the same as the other gear's delay, so one
    // hides as the other shows.
    leaving.run(sequence({rotateTo(kFoldSeconds / 2, kTurn), rotateTo(kFoldSeconds / 2, 0), hide()}));
    coming.run(sequence({delay(kFoldSeconds), show()}));
}

// From a corner of the window to the middle of a button in that corner.
Vec2 cornerInset(const Node& button) {
    // The margin scales with the button: at a scale of 0.5, a button 80 wide gives (40 + 10) * 0.5
    // = 25.
    return (button.size().middle() + Vec2{kBtnMargin, kBtnMargin}) * fitScale();
}

}  // namespace

// The order counts: the menu takes its height from the next button, and the more-games button is
// placed from the menu's position, so closeMenu comes after all of them.
void QuibButtonLayer::onRun() {
    addMenu();
    addNext();
    menu_->setPosition({cornerInset(*setOnItem_).x + safeArea().left(), nextItem_->y()});
    moreGamesBtn_ = addWired(*this, Wiring::getInstance().moreGamesButton);
    closeMenu();
    // The menus are asked first, so this hears only of touches that miss every button.
    listen({.began = [this](const Touch&) { return isMenuOpen(); },
            .ended = [this](const Touch&) { closeMenu(); }});
}

void QuibButtonLayer::addMenu() {
    menu_ = add(create<Menu>());
    homeItem_ = addButton(*menu_, "home", [this] { onHome(); });
    collectItem_ = addButton(*menu_, "collect", [this] { onCollect(); });
    // The pair is crossed: music_on runs onMusicOff, and music_off runs onMusicOn.
    musicOnItem_ = addButton(*menu_, "music_on", [this] { onMusicOff(); });
    musicOffItem_ = addButton(*menu_, "music_off", [this] { onMusicOn(); });
    saveItem_ = addButton(*menu_, "save", [this] { onSave(); });
    commonItem_ = addButton(*menu_, "common", [this] { onCommon(); });
    mapItem_ = addButton(*menu_, "map", [this] { onMap(); });
    setOnItem_ = addButton(*menu_, "set_on", [this] { onSetOn(); });
    setOffItem_ = addButton(*menu_, "set_off", [this] { onSetOff(); });
}

void QuibButtonLayer::addNext() {
    nextItem_ = addButton(add(create<Menu>()), "next", [this] { onNext(); });
    nextItem_->setPosition(windowSize().at({1, 1}) - cornerInset(*nextItem_));
    // Both ends carry fitScale, so the pulse swings around the scale that addButton has set.
    nextItem_->run(pulse(kNextPulseSmall * fitScale(), kNextPulseLarge * fitScale(), kNextPulseSeconds));
}

Node& QuibButtonLayer::addButton(Node& menu, std::string_view name, std::function<void()> action) {
    MenuItem& item = menu.add(create<MenuItem>("mainbtn_" + std::string(name) + ".png", std::move(action)));
    // button() finds the item by this name, which also makes up its picture's: "home" gives
    // "mainbtn_home.png".
    item.setName(name);
    item.setScale(fitScale());
    return item;
}

Node& QuibButtonLayer::button(std::string_view name) const {
    // The next button sits in a menu of its own, so it is not among the parts of menu_.
    return name == nextItem_->name() ? *nextItem_ : menu_->part(name);
}

void QuibButtonLayer::changeScene() {
    const CURRENTSCENE scene = screens().getCurrentScene();
    const bool beforeTheLevels = scene == SCENE_CHOOSE || scene == SCENE_MAP;
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    // Must precede closeMenu, since foldMoreGames reads the map button's visibility to choose its
    // place.
    mapItem_->setVisible(!beforeTheLevels);
    // This method only hides the next button; leaving these scenes does not bring it back here.
    if (beforeTheLevels) nextItem_->setVisible(false);
    closeMenu();
}

void QuibButtonLayer::onSetOn() {
    sound().onPlayEffect(kClickSound);
    swapGears(*setOnItem_, *setOffItem_);
    // These three were hidden at the gear's place by the last closing. Collect and map close
    // elsewhere and are never hidden by a fold, and the music pair is left to showMusicButtons.
    for (const Weak<Node>& item : {homeItem_, saveItem_, commonItem_}) item->setVisible(true);
    showMusicButtons();
    foldButtons(true);
}

void QuibButtonLayer::onSetOff() {
    sound().onPlayEffect(kClickSound);
    closeMenu();
}

void QuibButtonLayer::closeMenu() {
    swapGears(*setOffItem_, *setOnItem_);
    foldButtons(false);
}

void QuibButtonLayer::foldButtons(bool open) {
    // Home and collect unfold to the right, the rest downwards. Closed, collect and map stay in
    // sight, one step from the gear.
    const std::array folds{
        Fold{*homeItem_, {0, 0}, {1, 0}, kTurn, kTurn},
        Fold{*collectItem_, {1, 0}, {2, 0}, kTurn, kTurn},
        Fold{*musicOnItem_, {0, 0}, {0, -1}, -kTurn, -kTurn},
        Fold{*musicOffItem_, {0, 0}, {0, -1}, -kTurn, -kTurn},
        Fold{*saveItem_, {0, 0}, {0, -2}, -kTurn, -kTurn},
        Fold{*commonItem_, {0, 0}, {0, -3}, -kTurn, -kTurn},
        Fold{*mapItem_, {0, -1}, {0, -4}, 0, -kTurn},
    };
    for (const Fold& way : folds) {
        const Vec2 place = open ? way.open : way.closed;
        way.item.setScale(fitScale());  // folding cuts a bump short
        // Only a button that ends on the gear is hidden. With a step of 45, collect opens at {90,
        // 0} and closes at {45, 0}, and so stays.
        fold(way.item, open, place * step(), open ? way.openingTurn : way.closingTurn, place == Vec2{});
    }
    if (moreGamesBtn_) foldMoreGames(open);
}

void QuibButtonLayer::foldMoreGames(bool open) {
    float steps = open ? kMoreGamesOpenSteps : kMoreGamesClosedSteps;
    if (!mapItem_->isVisible()) --steps;
    // This button is not in menu_, so the menu's position is added. Open, with a step of 45, it
    // hangs 6 * 45 + 20 = 290 below the gear, or 245 without the map button.
    fold(*moreGamesBtn_, open, menu_->position() - Vec2{0, steps * step() + kMoreGamesGap}, -kTurn, false);
}

float QuibButtonLayer::step() const {
    // The gear's width sets the spacing for all buttons: 80 wide at a scale of 0.5 gives (80 + 10)
    // * 0.5 = 45.
    return (setOnItem_->size().width + kBtnMargin) * fitScale();
}

}  // namespace babbelwin
