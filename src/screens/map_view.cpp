/*
 * Puts the avatar back at its stored place on the map and turns one pick into a walk, a zoom and a
 * change of scene. The click node holds the pick from the touch until openPicked reads it at the
 * end. Its tag, compared with the stored map tag, decides whether the avatar walks forward, walks
 * back or stays. A walk ends in onArrived, which stores the new place and goes on to
 * onSeleteScene, where a pick without a walk goes at once.
 */
#include "screens/map_view.h"

#include "framework/game.h"
#include "framework/state/local_manager.h"

namespace babbelwin {
namespace {

constexpr int kLevels = SCENE_LEVEL6 - SCENE_LEVEL1 + 1;

constexpr float kIdleRestSeconds = 2;
constexpr float kIdleHopHeight = 50;
constexpr float kHopSeconds = 0.5F;

constexpr float kSecondsPerDot = 0.2F;
constexpr float kSquashSeconds = 0.3F;
constexpr Vec2 kSquashWide{1.2F, 0.9F};
constexpr Vec2 kSquashTall{0.9F, 1.2F};
constexpr float kArrivalSeconds = 1;
constexpr float kArrivedHopHeight = 20;

constexpr float kZoom = 1.2F;
constexpr float kZoomSeconds = 0.5F;
constexpr float kBounceScale = 1.1F;
constexpr float kBounceSeconds = 0.1F;
constexpr float kLeaveWait = 0.5F;

}  // namespace

void MapView::onRun() {
    addUIBg(QuibReaderManager::getActionNodeFromStudio("ditu_bj.csb", ALIGN_BOTTOM_CENTER, SCALE_BIG));
    addUI(QuibReaderManager::getActionNodeFromStudio("ditu.csb", ALIGN_CENTER, SCALE_SMALL));
    // yun: clouds
    add(QuibReaderManager::getActionNodeFromStudio("ditu_yun_animate.csb", ALIGN_CENTER, SCALE_SMALL));
    placeRole();
    addCurrentMap();
}

void MapView::placeRole() {
    const Vec2 stored{gameData().getMapRoleX(), gameData().getMapRoleY()};
    // Both coordinates must be above zero to count as stored; otherwise the avatar is left where
    // it stands.
    if (stored.x > 0 && stored.y > 0) part("role").setPosition(stored);
}

void MapView::addCurrentMap() {
    Node& role = part("role");
    role.stopActions();
    // The hop's target is the position read here, so the avatar comes down where it stood; onRun
    // therefore calls placeRole first.
    role.run(
        forever(sequence({delay(kIdleRestSeconds), jumpTo(kHopSeconds, role.position(), kIdleHopHeight)})));
}

bool MapView::onTouchBegan(const Touch& touch) {
    if (getClickNode() != nullptr) return false;
    Node* picked = firstHit(part("step").childrenNamed("step"), touch.location);
    if (picked == nullptr) picked = firstHit(part("shuzi").childrenNamed("shuzi"), touch.location);
    if (picked == nullptr) picked = firstHit({&part("jiangbei")}, touch.location);
    // A miss stores null, which leaves the map open for another touch.
    setClickNode(picked);
    return picked != nullptr;
}

void MapView::onTouchEnded(const Touch& /*touch*/) {
    part("role").stopActions();
    placeRole();  // it may have been in mid-hop

    const int current = gameData().getMap();
    const int target = getClickNode()->tag();
    if (target == current) {
        onSeleteScene();
    } else {
        walk(target > current ? dotsForward(current, target) : dotsBack(current, target));
    }
}

// The dots tagged n lead up to step n, and the last of them lies on it.
std::vector<Vec2> MapView::dotsForward(int from, int to) const {
    std::vector<Vec2> places;
    for (const Node* dot : part("lujing").childrenNamed("lujing")) {
        // From 2 to 4 this takes the dots tagged 3 and 4; those tagged 2 lead to where the avatar
        // already is.
        if (dot->tag() > from && dot->tag() <= to) places.push_back(dot->position());
    }
    return places;
}

// The way back runs over the dots from the last child down: the steps between, and of the chosen step only
// its last dot, the one that lies on it. The dots of the step the avatar leaves are not walked.
std::vector<Vec2> MapView::dotsBack(int from, int to) const {
    const std::vector<Node*> children = part("lujing").children();
    std::vector<Vec2> places;
    // From 4 to 2 this passes over the children tagged 4 or more, takes the dots tagged 3, and
    // stops after the first child tagged 2.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const int tag = (*child)->tag();
        if (tag < to || tag >= from) continue;
        if ((*child)->name() == "lujing") places.push_back((*child)->position());
        if (tag == to) break;
    }
    return places;
}

void MapView::walk(const std::vector<Vec2>& dots) {
    std::vector<Action> steps;
    steps.reserve(dots.size() + 2);
    // Each dot takes 0.2 seconds however far it is, so five dots take one second. With no dots the
    // avatar squashes on the spot and still arrives.
    for (const Vec2 dot : dots) steps.push_back(moveTo(kSecondsPerDot, dot));
    steps.push_back(parallel({squash(kSquashSeconds, kSquashWide, kSquashTall), delay(kArrivalSeconds)}));
    steps.push_back(call([this] { onArrived(); }));
    part("role").run(sequence(std::move(steps)));
}

void MapView::onArrived() {
    Node& role = part("role");
    role.run(forever(jumpTo(kHopSeconds, role.position(), kArrivedHopHeight)));
    // The place and the tag belong together: the next visit stands the avatar at the one and
    // chooses its dots from the other.
    gameData().setMapRoleX(role.x());
    gameData().setMapRoleY(role.y());
    gameData().setMap(getClickNode()->tag());
    QuibLocalManager::onWriteLocal();
    onSeleteScene();
}

void MapView::onSeleteScene() {
    // The layout's timeline is one of its actions, so the map holds still as it zooms.
    getUINode()->stopActions();
    getUINode()->run(scaleTo(kZoomSeconds, kZoom * fitScale()));

    Node& picked = *getClickNode();
    // The bump waits for the 0.5 second zoom to end, and openPicked for another 0.5 seconds after
    // the bump.
    picked.run(sequence({delay(kZoomSeconds), bump(kBounceSeconds, kBounceScale, picked.scale()),
                         delay(kLeaveWait), call([this] { openPicked(); })}));
    effects().addParticle(kLittleStars, picked);
    sound().onPlayEffect(kClickSound);
}

void MapView::openPicked() const {
    const Node& picked = *getClickNode();
    // The cup is known by its name, before its tag is looked at. Otherwise tag 3 opens
    // SCENE_LEVEL1 + 2, and a tag outside 1 to kLevels opens nothing.
    if (picked.name() == "jiangbei") {
        screens().changeScene(SCENE_TROPHY, true);
    } else if (picked.tag() >= 1 && picked.tag() <= kLevels) {
        screens().changeScene(static_cast<CURRENTSCENE>(SCENE_LEVEL1 + picked.tag() - 1), true);
    }
}

}  // namespace babbelwin
