#include "host/catalogue/add_more_view.h"

#include "engine/ui/text.h"
#include "framework/game.h"

namespace babbelwin {
namespace {

constexpr int kPollTag = 1203;
constexpr int kCellCount = 3;

// The three groups' children belong together by their tags.
constexpr std::string_view kCells = "root";
constexpr std::string_view kLabels = "name_root";
constexpr std::string_view kTouchAreas = "anzhuang_root";  // anzhuang: install

constexpr float kTouchCircle = 150;
constexpr float kSparePixels = 1;
constexpr float kWiggleDegrees = 10;
constexpr float kWiggleOutSeconds = 0.15F;
constexpr float kWiggleAcrossSeconds = 0.2F;

}  // namespace

void AddMoreView::onRun() {
    addUI(QuibReaderManager::getNodeFromStudio("apps/add_more_anim_node.csb", ALIGN_NONE, SCALE_NONE));
    setVisible(false);
    for (Node* cell : part(kCells).children()) {
        labelOf(*cell).as<Text>().setText("");
        addCellSpinner(*cell).setPosition(cell->size().middle());
    }
    hideAll(part(kCells));
    pollCatalogue(kPollTag);
}

void AddMoreView::play_anim() {
    setVisible(true);
    getUINode()->as<Layout>().playTimeline(false);
}

Node& AddMoreView::labelOf(const Node& cell) const {
    return part(kLabels).partTagged(cell.tag());
}

bool AddMoreView::getHttp() {
    if (!catalogue().xinLoaded() || !catalogue().huobaoLoaded()) return false;
    const PromotedList& newApps = catalogue().xinList();
    fillSuiJiList(catalogue().huobaoList());
    if (newApps.apps.empty()) {
        addPopularIcon(1);  // every new app is installed, so the first cell stays hidden
    } else {
        addIcon(0, newApps, dice().below(newApps.size()));
    }
    return true;
}

void AddMoreView::addPopularIcon(int iconIndex) {
    if (const int suiJiShu = getSuiJiShu(); suiJiShu >= 0)
        addIcon(iconIndex, catalogue().huobaoList(), suiJiShu);
}

void AddMoreView::addIcon(int iconIndex, const PromotedList& list, int suiJiShu) {
    const Weak<Node> cell = part(kCells).children().at(iconIndex);
    cell->setVisible(true);
    const auto show = [this, cell, &list, suiJiShu, iconIndex] {
        if (list.apps[suiJiShu].image) addPicture(*cell, list.apps[suiJiShu], kSparePixels);
        cell->part(kSpinnerName).remove();
        nameCell(*cell, labelOf(*cell), list.apps[suiJiShu], kShortName);
        addNextIcon(iconIndex);
    };
    // An app whose icon could not be had is left out: the new one's cell stays hidden, as it does when there
    // is no new app, and a popular one gives its cell to another, unless every popular app left has lost its
    // icon too: then it stays, by its name, as one whose icon is late does.
    const auto without = [this, cell, &list, suiJiShu, iconIndex, show] {
        if (iconIndex != 0 && !hopefulAppLeft(list)) {
            show();
            return true;
        }
        cell->setVisible(false);
        if (iconIndex == 0) {
            addNextIcon(iconIndex);
        } else {
            setAside(suiJiShu);
            addPopularIcon(iconIndex);
        }
        return false;
    };
    awaitIcon(list, suiJiShu, kPatientRetry,
              {.show = show, .without = without, .addLateIcon = [cell, &list, suiJiShu] {
                   addPicture(*cell, list.apps[suiJiShu], kSparePixels);
               }});
}

void AddMoreView::addNextIcon(int iconIndex) {
    if (iconIndex + 1 < kCellCount) {
        addPopularIcon(iconIndex + 1);
    } else {
        wiggle();
    }
}

// In turn, a second apart.
void AddMoreView::wiggle() const {
    const std::vector<Node*> cells = part(kCells).children();
    const Action wiggling = forever(sequence(
        {rotateTo(kWiggleOutSeconds, kWiggleDegrees), rotateTo(kWiggleAcrossSeconds, -kWiggleDegrees),
         rotateTo(kWiggleOutSeconds, 0), delay(static_cast<float>(cells.size()))}));
    float wait = 0;
    for (Node* cell : cells) cell->run(sequence({delay(wait++), wiggling}));
}

bool AddMoreView::getIsClickNodeCircle(const Node& node, Vec2 point, float size) {
    return node.isShown() && node.opacity() != OPACITY_INACTIVE &&
           (node.toParentSpace(point) - node.position()).length() < size / 2;
}

Node* AddMoreView::cellAt(Vec2 point) const {
    for (Node* cell : part(kCells).children()) {
        if (getIsClickNodeCircle(*cell, point, kTouchCircle)) return cell;
    }
    const Node* area = firstHit(part(kTouchAreas).children(), point);
    return area != nullptr ? part(kCells).findByTag(area->tag()) : nullptr;
}

bool AddMoreView::onTouchBegan(const Touch& touch) {
    setClickNode(cellAt(touch.location));
    return getClickNode() != nullptr;
}

void AddMoreView::onTouchEnded(const Touch& /*touch*/) {
    const Node& cell = *getClickNode();
    if (!openApp(catalogue().huobaoList(), cell)) openApp(catalogue().xinList(), cell);
}

}  // namespace babbelwin
