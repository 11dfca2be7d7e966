/*
 * Queues what the host reports and plays it back to the scene in dispatch. A finger coming down is
 * offered to the listeners in order, and those that claim it are remembered with it, so its later
 * events go to them without another search. Handlers may change the scene or withdraw fingers at
 * any point, so nodes and listeners are held weakly and checked again before each call.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace babbelwin {
namespace {

// The reverse of the drawing order.
void collectTopDown(Node& node, std::vector<Node*>& nodes) {
    const auto children = node.children();
    auto child = children.rbegin();
    // Counts on children sorted by rising z. Those at zero or above lie over their parent, the
    // negative ones under it: children with z -1, 0 and 2 give 2, 0, the parent, -1.
    for (; child != children.rend() && (*child)->z() >= 0; ++child) collectTopDown(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.rend(); ++child) collectTopDown(**child, nodes);
}

std::vector<Node*> topDown(Node& scene) {
    std::vector<Node*> nodes;
    collectTopDown(scene, nodes);
    return nodes;
}

}  // namespace

void Input::touchBegan(int finger, Vec2 location) {
    // A host that lost the end of a finger must not leave its listener waiting for ever.
    touchCancelled(finger);
    events_.push_back({Kind::Began, finger, location});
}

void Input::touchMoved(int finger, Vec2 location) {
    // Key events are skipped because their finger stays at the default 0, which may also be a real
    // finger's id. Moves to 10 and then 14 merge into one at 14 even with another finger's event
    // between them, but never across this finger's own begin or end.
    const auto last = std::find_if(events_.rbegin(), events_.rend(), [finger](const Event& event) {
        return event.kind != Kind::KeyReleased && event.finger == finger;
    });
    if (last != events_.rend() && last->kind == Kind::Moved) {
        last->location = location;
    } else {
        events_.push_back({Kind::Moved, finger, location});
    }
}

void Input::touchEnded(int finger, Vec2 location) {
    events_.push_back({Kind::Ended, finger, location});
}

void Input::touchCancelled(int finger) {
    events_.push_back({Kind::Cancelled, finger});
}

void Input::keyReleased(Key key) {
    events_.push_back({.kind = Kind::KeyReleased, .key = key});
}

void Input::dispatch(Node& scene) {
    // The list is taken out first, so events reported by a handler wait for the next dispatch and
    // do not disturb this loop.
    for (const Event& event : std::exchange(events_, {})) {
        switch (event.kind) {
            case Kind::Began:
                begin(scene, event);
                break;
            case Kind::Moved:
                follow(event, &TouchListener::moved);
                break;
            case Kind::Ended:
                follow(event, &TouchListener::ended);
                break;
            case Kind::Cancelled:
                follow(event, &TouchListener::cancelled);
                break;
            case Kind::KeyReleased:
                pressKey(scene, event.key);
                break;
        }
    }
}

std::vector<Input::Claim> Input::listenersInOrder(Node& scene) {
    std::vector<Claim> listeners;
    for (Node* node : topDown(scene)) {
        for (const auto& listener : node->touchListeners_) listeners.push_back({node, listener});
    }
    const auto rank = [](const Claim& claim) {
        // Without a priority a listener ranks last, and the stable sort keeps such listeners top
        // down. Priorities none, 5 and -1 are asked as -1, 5, none.
        return claim.listener.lock()->priority.value_or(std::numeric_limits<int>::max());
    };
    std::stable_sort(listeners.begin(), listeners.end(),
                     [&](const Claim& a, const Claim& b) { return rank(a) < rank(b); });
    return listeners;
}

void Input::begin(Node& scene, const Event& event) {
    Finger finger{{event.finger, event.location, event.location, event.location}, {}};
    // Until it has been offered to everyone this finger is not in the list that withdrawFingers
    // walks, so a changed count is the one sign that it was meant too.
    const int withdrawals = withdrawals_;
    for (const Claim& candidate : listenersInOrder(scene)) {
        const auto listener = candidate.listener.lock();
        // Checked for each candidate, since a listener asked earlier may have removed or paused
        // this node.
        if (!listener || !listener->began || !candidate.node || !candidate.node->isActive()) continue;
        if (!listener->began(finger.touch)) continue;
        finger.claims.push_back(candidate);
        if (listener->swallows) break;
    }
    // One that took it may have changed the screen, and then this finger goes with the others.
    if (withdrawals_ != withdrawals) withdraw(finger);
    fingers_.push_back(std::move(finger));
}

void Input::follow(const Event& event, Handler handler) {
    const auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                     [&](const Finger& known) { return known.touch.id == event.finger; });
    if (finger == fingers_.end()) return;
    finger->touch.previous = finger->touch.location;
    // A cancel carries no location, so the finger stays where it was last seen and its delta
    // becomes zero.
    if (event.kind != Kind::Cancelled) finger->touch.location = event.location;
    tell(*finger, handler);
    // The iterator still holds after the handlers, because a withdrawal empties a finger's claims
    // but leaves the finger in the list.
    if (event.kind != Kind::Moved) fingers_.erase(finger);
}

void Input::tell(const Finger& finger, Handler handler) {
    // By index: a handler may withdraw the fingers, this one too, and then the others hear of that instead.
    for (std::size_t at = 0; at < finger.claims.size(); ++at) {
        // Copied, because a withdrawal during the call empties the vector that a reference would
        // point into. The locked pointer likewise keeps the listener alive until its handler
        // returns.
        const Claim claim = finger.claims[at];
        const auto listener = claim.listener.lock();
        if (listener && claim.node && (*listener).*handler) ((*listener).*handler)(finger.touch);
    }
}

void Input::withdrawFingers() {
    ++withdrawals_;
    // Listeners neither add fingers nor take them out, so the list holds still while they hear of this.
    for (Finger& finger : fingers_) withdraw(finger);
}

void Input::withdraw(Finger& finger) {
    // The claims are taken out before anyone is told, so a handler that withdraws again finds none
    // and each claim is cancelled once.
    Finger withdrawn{finger.touch, std::exchange(finger.claims, {})};
    withdrawn.touch.withdrawn = true;
    tell(withdrawn, &TouchListener::cancelled);
}

void Input::pressKey(Node& scene, Key key) {
    const std::vector<Node*> nodes = topDown(scene);
    // Made weak before the first call, as one node's reaction to the key may destroy others
    // further down. Nobody claims a key: each node still active hears it.
    for (const Weak<Node>& node : std::vector<Weak<Node>>(nodes.begin(), nodes.end())) {
        if (node && node->isActive()) node->onKeyReleased(key);
    }
}

}  // namespace babbelwin
