/*
 * Builds a button with a cycling icon and a sparkle that circles it, in two sizes. The large one
 * also hides itself, then slides in from beyond the left edge and starts a teaser. A press on
 * either opens the apps page. In both, the layout is added first, because addAction looks the
 * button up in it.
 */
#include "host/catalogue/more_games_view.h"

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "host/catalogue/add_more_view.h"
#include "host/catalogue/app_view.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr std::string_view kButton = "moregames";
constexpr float kMenuButtonScale = 0.52F;

constexpr int kIconCount = 7;
constexpr float kIconScale = 1.85F;
constexpr float kIconSeconds = 0.75F;
constexpr int kIconZ = -1;
constexpr float kSparkleSecondsPerSide = 1;

constexpr int kTeaserZ = -10;
constexpr float kUntilEntrance = 1;
constexpr float kEntranceSeconds = 0.5F;

// All the buttons of a run count together.
struct IconCounter : Singleton<IconCounter> {
    // Runs from 1 to 7 and round again: 1 gives 2, and 7 gives 7 % 7 + 1 = 1.
    int advance() { return number = number % kIconCount + 1; }
    int number = 1;
};

std::string iconPicture(int number) {
    return numbered("moregames/", number, ".png");
}

// A new button starts with picture 1 whatever the counter holds, and takes the counter's next
// number after 0.75 seconds.
void addChangingIcon(Node& button) {
    Sprite& icon = button.add(create<Sprite>(iconPicture(1)), kIconZ);
    icon.setName("icon");
    icon.setTag(0);
    icon.setPosition(button.size().middle());
    icon.setScale(kIconScale);
    const auto change = [&icon] { icon.setPicture(iconPicture(IconCounter::getInstance().advance())); };
    icon.run(forever(sequence({delay(kIconSeconds), call(change)})));
}

void addSparkle(Node& button) {
    std::vector<Action> sides;
    // The walk ends at the origin, where the next round's first side sets out; a round takes four
    // seconds.
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}}) {
        sides.push_back(moveTo(kSparkleSecondsPerSide, button.size().at(corner)));
    }
    // anniu gen: follows the button
    button.add(create<ParticleSystem>("moregames/anniu_gen.plist")).run(forever(sequence(sides)));
}

}  // namespace

void MoreGamesView::onRun() {
    addUI(loadWideLayout("moregames/moregames.csb", ALIGN_LEFT_BOTTOM, SCALE_FULL_Y));
    addAction();
    enterWithTeaser();
}

void MoreGamesBtnView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_SMALL));
    setScale(kMenuButtonScale);
    addAction();
}

void MoreGamesView::addAction() {
    Sprite& button = part<Sprite>(kButton);
    button.setPicture("moregames/mainbtn_more_zh.png");
    addChangingIcon(button);
    addSparkle(button);
}

void MoreGamesView::enterWithTeaser() {
    Node& button = part(kButton);
    AddMoreView& teaser = button.add(create<AddMoreView>(), kTeaserZ);
    teaser.setName("addMoreView");
    teaser.setPosition(button.size().middle());
    button.setVisible(false);
    // Worked out when the call runs: at window x 100, with a width of 80 and a scale of 1, x
    // becomes -180.
    const auto goOffScreen = [&button] {
        button.setX(-button.windowPosition().x - button.size().width * button.scaleX());
    };
    // The target of the move is read here, while the button still stands at its resting place. The
    // button is shown only once it is off screen, or it would flash up there before sliding in.
    button.run(
        sequence({delay(kUntilEntrance), call(goOffScreen), show(),
                  moveTo(kEntranceSeconds, button.position()), call([&teaser] { teaser.play_anim(); })}));
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&part(kButton)}, touch.location));
    return getClickNode() != nullptr;
}

void MoreGamesView::onTouchEnded(const Touch& /*touch*/) {
    AppView::open();
}

}  // namespace babbelwin
