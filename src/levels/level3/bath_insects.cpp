// The close-ups of hair, nose and ear, whose insects are sprayed away.
#include "framework/game.h"
#include "levels/common/motions.h"
#include "levels/level3/level3_view.h"

namespace babbelwin {
using namespace bath;
namespace {

// Leads the bath through its insect step, with one close-up for each baby. A marked face part
// opens its panel, the finished fade sets the insects moving and brings the spray, and dragging
// the spray over them makes them fall. Once the frame has no children left, the check retires the
// spray and offers the close button. Closing raises that baby's bar and then either marks the next
// baby's face part or brings the sponge. Progress is read from the layout itself: the tag of the
// face part, the opacity of the panel and the children of its frame.
constexpr std::string_view kFrame = "kuang";  // frame: its children are the insects
constexpr std::string_view kLeadInsect = "mayi1";
constexpr float kPatrolLength = 580;
constexpr float kPatrolSeconds = 1;
constexpr float kTurnSeconds = 0.5F;
constexpr float kFallDepth = 200;
constexpr float kFallSeconds = 0.3F;
constexpr std::string_view kInsectLoop = "congzijiao.mp3";  // insects chirp

constexpr float kSprayLingerSeconds = 0.5F;
// Added to the place where the tool rests: for one baby 712 + 888 = 1600, which is kToolParkingX
// itself; for twins 512 + 888 = 1400, so placeAt has to cover the last 200.
constexpr Vec2 kSprayExit{888, 0};
constexpr float kInsectsGonePercent = 20;

}  // namespace

struct Level3View::InsectPanel {
    std::string_view name;
    std::size_t baby;
    std::string_view facePart;  // which is marked when its turn comes
    float touchSide;
    bool Level3View::*canOpen;
};

// In the order of play: one for each baby.
const std::vector<Level3View::InsectPanel>& Level3View::insectPanels() {
    // An entry's index must equal its baby field, because offerInsectPanel looks the panel up by
    // the baby's index.
    static const std::vector<InsectPanel> kOfOneBaby{{kHairPanel, 0, "cg_toufa", 0, &Level3View::canTouFa_}};
    static const std::vector<InsectPanel> kOfTwins{
        {kNosePanel, 0, "bikong", kFingerSide, &Level3View::canBiKong_},
        {kEarPanel, 1, "erduo", kFingerSide, &Level3View::canErDuo_}};
    return isTwins() ? kOfTwins : kOfOneBaby;
}

void Level3View::offerInsectPanel(std::size_t baby) {
    Node& facePart = babies_.at(baby).face().part(insectPanels().at(baby).facePart);
    facePart.setTag(TAG_MARKED);
    effects().addClickHead(facePart);
}

bool Level3View::openInsectPanel(Vec2 point) {
    for (const InsectPanel& panel : insectPanels()) {
        const Baby& baby = babies_.at(panel.baby);
        if (!(this->*panel.canOpen) || !baby.kuNode) continue;
        const Node& facePart = baby.face().part(panel.facePart);
        if (facePart.tag() != TAG_MARKED || !getIsClickNodeRect(facePart, point, panel.touchSide)) continue;
        // Cleared before the fade starts, so that a second touch cannot open the same panel again.
        this->*panel.canOpen = false;
        showPanel(part(panel.name), [this, name = panel.name] { releaseInsects(name); });
        return true;
    }
    return false;
}

void Level3View::releaseInsects(std::string_view panel) {
    addTouFaMaYi1Action(panel);
    for (Node* insect : part(panel).part(kFrame).children()) {
        if (insect->name() != kLeadInsect) addTouFaMaYiAction(*insect, panel);
    }
    addTool(kSpray);
}

void Level3View::addTouFaMaYi1Action(std::string_view panel) {
    sound().onPlayLoopEffect(kInsectLoop);
    Node& lead = part(panel).part(kFrame).part(kLeadInsect);
    // Both ends of the patrol are absolute positions worked out from this one, so the rounds do
    // not drift. One round takes 1 + 0.5 + 1 + 0.5 = 3 seconds.
    maYiStart_ = lead.position();
    lead.run(forever(sequence({moveTo(kPatrolSeconds, maYiStart_ - Vec2{kPatrolLength, 0}),
                               scaleTo(kTurnSeconds, Vec2{-1, 1}), moveTo(kPatrolSeconds, maYiStart_),
                               scaleTo(kTurnSeconds, 1)})));
}

// Keeps an insect strolling without end: each stroll closes with a call to this same method, which
// picks a new target within the frame.
void Level3View::addTouFaMaYiAction(Node& insect, std::string_view panel) {
    insect.setVisible(true);
    insect.after(0, [this, &insect, panel] {
        const Vec2 target = anywhereIn(part(panel).part(kFrame).size());
        insect.run(sequence(
            {strollTo(insect, target), call([this, &insect, panel] { addTouFaMaYiAction(insect, panel); })}));
    });
}

Node* Level3View::shownInsectPanel() const {
    for (const InsectPanel& panel : insectPanels()) {
        // Only a completed fade-in gives this opacity; hidePanel takes it away at once, so a
        // closing panel no longer counts.
        if (part(panel.name).opacity() == OPACITY_DONE) return &part(panel.name);
    }
    return nullptr;
}

void Level3View::spray(Vec2 nozzle) {
    const Node* panel = shownInsectPanel();
    if (panel == nullptr) return;
    const Node& frame = panel->part(kFrame);
    Node* insect = firstHit(frame.children(), nozzle);
    if (insect == nullptr) return;
    onPlayEffect("congzidiaoluo.mp3");  // an insect falls
    const auto vanish = [insect, &frame] {
        insect->remove();
        if (frame.children().empty()) sound().onStopLoopEffect(kInsectLoop);
    };
    // Ends the patrol or stroll, and also a fall already begun if the insect is hit twice, so that
    // only the newest fall goes on to remove it.
    insect->stopActions();
    insect->run(sequence({moveBy(kFallSeconds, {0, -kFallDepth}), call(vanish)}));
}

void Level3View::checkInsects() {
    const Node* shown = shownInsectPanel();
    if (shown == nullptr) throw Error("the insect spray is in use, but no panel of insects is open");
    const Node& panel = *shown;
    if (!panel.part(kFrame).children().empty()) return;
    // The spray is retired before the close button is offered, so the panel cannot be closed while
    // the spray is still in use.
    Node& tool = retireTool();
    // On the widest windows the spray's way ends at the very edge, from where it is put out of sight.
    tool.run(sequence({delay(kSprayLingerSeconds), moveTo(kToolMoveSeconds, tool.position() + kSprayExit),
                       placeAt({kToolParkingX, tool.y()})}));
    offerClose(panel);
}

void Level3View::closeInsectPanel(Vec2 point) {
    for (const InsectPanel& panel : insectPanels()) {
        if (!isOnClose(part(panel.name), point)) continue;
        hidePanel(part(panel.name), [this, baby = panel.baby] { onInsectsGone(baby); });
    }
}

void Level3View::onInsectsGone(std::size_t baby) {
    babies_.at(baby).jinDuTiao->setPercent(kInsectsGonePercent);
    // With twins, baby 0 gives 1 < 2 and the second panel follows; baby 1 gives 2 < 2, which is
    // false, and the sponge comes. A single baby goes straight to the sponge.
    if (baby + 1 < babies_.size()) {
        offerInsectPanel(baby + 1);
    } else {
        addTool(kSponge);
    }
}

}  // namespace babbelwin
