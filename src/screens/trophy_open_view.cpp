/*
 * Shows the trophy whose tag equals the newly won id, plays its entrance, and changes to the
 * trophy scene after four seconds. onRun clears the new id once onJiangBei has used it, and the
 * rays stay hidden until the trophy has grown.
 */
#include "screens/trophy_open_view.h"

#include "engine/render/particle_system.h"
#include "framework/game.h"
#include "framework/state/records.h"

namespace babbelwin {
namespace {

constexpr float kPopupSeconds = 4;
constexpr float kRaysTurnSeconds = 2;
constexpr float kGrowSeconds = 0.5F;
constexpr float kPulseLarge = 1.2F;
constexpr float kPulseSmall = 0.8F;

}  // namespace

void TrophyOpenView::onRun() {
    addGrayLayer();
    addUI(QuibReaderManager::getNodeFromStudio("jiangbei_open.csb", ALIGN_CENTER, SCALE_SMALL));
    onJiangBei();
    // This must follow onJiangBei, which compares the tags with the id.
    TrophyManager::getInstance().setNewOpenTrophy(0);

    part("guang").setVisible(false);
    // The rays already turn while hidden, so they are in motion when they appear after 0.5
    // seconds.
    part("guang").run(spin(kRaysTurnSeconds));
    // The switch empties the effect layer, and so takes the popup away.
    after(kPopupSeconds, [] { screens().changeScene(SCENE_TROPHY, true); });
    sound().onPlayEffect(kCheerSound);
}

void TrophyOpenView::onJiangBei() {
    for (Node* trophy : getUINode()->childrenNamed("jiangbei")) {
        trophy->setVisible(trophy->tag() == TrophyManager::getInstance().getNewOpenTrophy());
        if (trophy->isVisible()) present(*trophy);
    }
}

void TrophyOpenView::present(Node& trophy) {
    sound().onPlayEffect("sanhua.mp3");
    getUINode()->add(create<ParticleSystem>("sanhua1.plist")).setPosition(trophy.position());
    trophy.setScale(0);
    trophy.run(
        sequence({scaleTo(kGrowSeconds, 1, Ease::BackOut), call([this] { part("guang").setVisible(true); }),
                  pulse(kPulseLarge, kPulseSmall, kGrowSeconds, Ease::BackOut)}));
}

}  // namespace babbelwin
