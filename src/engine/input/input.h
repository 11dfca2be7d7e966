#pragma once

#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace babbelwin {

// Collects what the host reports, and hands it to the scene's listeners once a step.
class Input {
public:
    void touchBegan(int finger, Vec2 location);
    // Several moves of one finger within a step become one: wiping counts moves.
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger);
    void keyReleased(Key key);

    void dispatch(Node& scene);
    // Ends every finger that is down, at once, as cancelled and withdrawn; also one that a listener is being
    // told of. Whatever those fingers do later reaches nobody.
    void withdrawFingers();

private:
    enum class Kind { Began, Moved, Ended, Cancelled, KeyReleased };
    struct Event {
        Kind kind;
        int finger = 0;
        Vec2 location = {};
        Key key = Key::Other;
    };
    struct Claim {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static std::vector<Claim> listenersInOrder(Node& scene);
    static void tell(const Finger& finger, Handler handler);
    static void withdraw(Finger& finger);
    static void pressKey(Node& scene, Key key);
    void begin(Node& scene, const Event& event);
    void follow(const Event& event, Handler handler);

    std::vector<Event> events_;
    std::vector<Finger> fingers_;
    int withdrawals_ = 0;  // so that a finger can tell whether it was withdrawn while it was being offered
};

}  // namespace babbelwin
