#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/platform/display.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"

namespace babbelwin {

class Application;
class Assets;
class Audio;
class Host;
class HttpClient;
class Input;
class PictureDecoder;
class Scheduler;
class Store;

// What a host gives the engine to stand on.
struct Backends {
    std::shared_ptr<Display> display;
    std::shared_ptr<Assets> assets;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Store> store;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Host> host;
    std::uint64_t seed = 0;
};

// The one scene and its clock. The host owns it, feeds its input, and calls `step` and `draw`.
// There is one at a time; `current` is the way to it from the game's code.
class Engine {
public:
    explicit Engine(Backends backends);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    bool launch(Application& application);
    // For the application's launch: opens the display with the attributes that it asked for.
    void openDisplay(const std::string& title);

    // 1/60 s: posted tasks, actions and ticks, HTTP replies, then input. The game's code does not run on top
    // of itself: a step from inside a launch or a step, such as from a host method that the game called, is
    // an Error and does nothing.
    void step();
    void draw();
    // While it is off, the host neither steps nor draws.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }

    Node& scene() { return *scene_; }
    Scheduler& scheduler() { return *scheduler_; }
    Input& input() { return *input_; }
    PictureDecoder& pictures() { return *pictures_; }
    Random& random() { return random_; }
    const Backends& backends() const { return backends_; }

    // The game's singletons are made on first use and live as long as the engine, so that a new engine
    // is a new run of the game.
    template <class T>
    T& singleton() {
        std::shared_ptr<void>& instance = singletons_[typeid(T)];
        if (!instance) {
            const auto made = std::make_shared<T>();
            instance = made;  // first, because its content may ask for it
            if constexpr (std::is_base_of_v<Node, T>) static_cast<Node&>(*made).onCreate();
        }
        return *static_cast<T*>(instance.get());
    }

    void keepForThisStep(Ref<Node> removed) { removed_.push_back(std::move(removed)); }

private:
    Backends backends_;  // first, because nodes hold its textures
    Random random_;
    GlAttributes glAttributes_;
    bool animating_ = true;
    bool runningTheGame_ = false;  // in a launch or a step
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PictureDecoder> pictures_;  // before the singletons, which may ask it for pictures
    std::map<std::type_index, std::shared_ptr<void>> singletons_;
    std::vector<Ref<Node>> removed_;
    Ref<Node> scene_;
};

// Gives a class its `getInstance`.
template <class T>
struct Singleton {
    static T& getInstance() { return Engine::current().singleton<T>(); }
};

// Short ways to the current engine's parts.
Node& runningScene();
Size windowSize();
Rect safeArea();
Random& dice();
Assets& assets();
Audio& audio();
Store& store();
HttpClient& http();
PictureDecoder& pictures();
Host& host();

}  // namespace babbelwin
