/*
 * Holds the waiting, drawing and sliding that the catalogue's screens share. `pollCatalogue`
 * repeats a screen's `getHttp` until its lists are there; the screen then passes each cell to
 * `awaitIcon`, which looks again by timer until the icon comes, is given up or is late. Cells
 * shown without an icon go on to `addIconWhenItComes`, which has no deadline. `nameCell` and
 * `openApp` depend on each other, as a tapped cell is looked up by the name it was given.
 */
#include "host/catalogue/catalogue_view.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/platform/utf8.h"
#include "engine/ui/text.h"
#include "host/sdk_manager.h"
#include "host/spinner.h"

namespace babbelwin {
namespace {

constexpr float kPollSeconds = 0.1F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSpinnerScale = 0.5F;
constexpr int kRovingSpinnerOpacity = 155;
constexpr int kBehindFrame = -1;
constexpr float kFadeSeconds = 0.5F;

double gameSeconds() {
    return Engine::current().scheduler().seconds();
}

}  // namespace

void CatalogueView::pollCatalogue(int tag) {
    if (getHttp()) return;
    const auto poll = [this, tag] {
        if (getHttp()) stopAction(tag);
    };
    run(forever(sequence({delay(kPollSeconds), call(poll)})), tag);
}

void CatalogueView::awaitIcon(const PromotedList& list, int index, float retrySeconds, IconWait wait,
                              double patience) {
    // The patience becomes a fixed point in time here, as each look starts `awaitIconUntil` afresh
    // and would otherwise start the wait afresh too.
    awaitIconUntil(list, index, retrySeconds, gameSeconds() + patience, std::move(wait));
}

void CatalogueView::awaitIconUntil(const PromotedList& list, int index, float retrySeconds, double deadline,
                                   IconWait wait) {
    // Checked before the deadline, so an icon that has come is shown as such even at the last
    // look. The list is held by reference and must outlive the wait.
    if (list.apps.at(index).image) {
        wait.show();
        return;
    }
    if (catalogue().iconGivenUp(list, index)) {
        if (wait.without()) addIconWhenItComes(list, index, std::move(wait.addLateIcon));
        return;
    }
    // Repeating this at every look is harmless: the catalogue ignores an icon that is on its way
    // or resting, and notes a wish only once.
    catalogue().requestIcon(list, index);
    if (gameSeconds() >= deadline) {
        wait.show();
        addIconWhenItComes(list, index, std::move(wait.addLateIcon));
        return;
    }
    after(retrySeconds, [this, &list, index, retrySeconds, deadline, wait = std::move(wait)] {
        awaitIconUntil(list, index, retrySeconds, deadline, wait);
    });
}

// Also after the catalogue has given the icon up, as it asks for it again now and then.
void CatalogueView::addIconWhenItComes(const PromotedList& list, int index,
                                       std::function<void()> addLateIcon) {
    if (list.apps.at(index).image) {
        addLateIcon();
        return;
    }
    catalogue().requestIcon(list, index);
    after(kPatientRetry, [this, &list, index, addLateIcon = std::move(addLateIcon)] {
        addIconWhenItComes(list, index, addLateIcon);
    });
}

void CatalogueView::fillSuiJiList(const PromotedList& list) {
    suiJiList_.resize(list.apps.size());
    std::iota(suiJiList_.begin(), suiJiList_.end(), 0);
}

bool CatalogueView::hopefulAppLeft(const PromotedList& list) const {
    return std::ranges::any_of(suiJiList_,
                               [&list](int index) { return !catalogue().iconGivenUp(list, index); });
}

int CatalogueView::getSuiJiShu() {
    // Those set aside come back only when the pool is empty, the earliest first.
    if (suiJiList_.empty() && !setAside_.empty()) {
        const int index = setAside_.front();
        setAside_.erase(setAside_.begin());
        return index;
    }
    if (suiJiList_.empty()) return -1;
    // Taking the index out is what prevents repeats: from {0, 2, 5}, position 1 yields 2 and
    // leaves {0, 5}.
    const auto drawn = suiJiList_.begin() + dice().below(static_cast<int>(suiJiList_.size()));
    const int index = *drawn;
    suiJiList_.erase(drawn);
    return index;
}

Node& CatalogueView::addCellSpinner(Node& parent) {
    return addSpinner(parent, kSpinnerName, kSpinnerScale);
}

Node& CatalogueView::addRovingSpinner(const Node& firstCell) {
    Node& spinner = addCellSpinner(*getUINode());
    spinner.setOpacity(kRovingSpinnerOpacity);
    moveOnto(spinner, firstCell.part(kFrame));
    return spinner;
}

void CatalogueView::moveOnto(Node& spinner, const Node& target) {
    spinner.setVisible(true);
    // By way of the window, as the two nodes have different parents.
    spinner.setPosition(spinner.toParentSpace(target.windowPosition()));
}

void CatalogueView::hideAll(const Node& cells) {
    for (Node* cell : cells.children()) cell->setVisible(false);
}

void CatalogueView::nameCell(Node& cell, Node& label, const APP_TYPE& app, std::size_t labelBytes) {
    cell.setTint(kWhite);
    // The full name, even where the label is cut, because `openApp` compares it with the list. A
    // label of 18 bytes holds six Chinese characters of three bytes each.
    cell.setName(app.app_name);
    label.as<Text>().setText(std::string(cutAtCharacter(app.app_name, labelBytes)));
}

Node& CatalogueView::addPicture(Node& frame, const APP_TYPE& app, float spare) {
    Node& picture = frame.add(create<Sprite>(app.image), kBehindFrame);
    picture.setPosition(frame.size().middle());
    // With a frame 100 wide, a picture of 96 and a `spare` of 4, the scale is 1 and a margin of 2
    // is left on either side.
    picture.setScale({frame.size().width / (picture.size().width + spare),
                      frame.size().height / (picture.size().height + spare)});
    return picture;
}

void CatalogueView::fadeIn(Node& node) {
    node.setOpacity(0);
    node.run(fadeTo(kFadeSeconds, kOpaque));
}

bool CatalogueView::openApp(const PromotedList& list, const Node& cell) {
    const auto app = std::ranges::find(list.apps, cell.name(), &APP_TYPE::app_name);
    if (app == list.apps.end()) return false;
    QuibSDKManager::onApp(app->app_link, app->is_recommend);
    return true;
}

void CatalogueView::slideIn() {
    setX(-windowSize().width);
    run(moveTo(kSlideSeconds, {}, Ease::BackOut));
}

void CatalogueView::slideOut(float x, float wait, std::function<void()> callback) {
    // At once, not after the slide, so that no further touch can begin while the view is leaving.
    setIsClose(true);
    run(sequence(
        {delay(wait), moveTo(kSlideSeconds, {x, 0}, Ease::BackIn), call(std::move(callback)), removeSelf()}));
}

}  // namespace babbelwin
