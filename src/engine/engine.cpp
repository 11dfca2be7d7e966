/*
 * Builds the one engine, registers it in a global pointer, and runs its steps and draws. The free
 * functions at the end look that pointer up at each call, so they throw while no engine is
 * running. Launch and step share one flag that keeps them from nesting; draw does not look at it.
 */
#include "engine/engine.h"

#include "engine/actions/scheduler.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/error.h"
#include "engine/render/picture_decoder.h"
#include "engine/store/store.h"

namespace babbelwin {
namespace {

Engine* currentEngine = nullptr;

constexpr const char* kStepFromWithin = "a step cannot be taken from inside a launch or a step of the game";

// While the game's own code runs, in a launch or a step. A second step then would free what the first is
// still using, such as the action that is playing or the finger that is being followed.
class RunningTheGame {
public:
    explicit RunningTheGame(bool& running) : running_(running) {
        // Thrown before the flag is touched. A constructor that throws gets no destructor call, so
        // a refused inner step leaves the flag set for the outer one still running.
        if (running_) throw Error(kStepFromWithin);
        running_ = true;
    }
    RunningTheGame(const RunningTheGame&) = delete;
    RunningTheGame& operator=(const RunningTheGame&) = delete;
    ~RunningTheGame() { running_ = false; }

private:
    bool& running_;
};

const Backends& backends() {
    return Engine::current().backends();
}

}  // namespace

Engine::Engine(Backends backends)
    : backends_(std::move(backends)),
      random_(backends_.seed),
      scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<Input>()),
      pictures_(std::make_unique<PictureDecoder>()),
      scene_(create<Node>()) {
    if (currentEngine != nullptr) throw Error("an engine is running already");
    // Set before the scene is entered, so code reached from there can already find the engine
    // through current.
    currentEngine = this;
    backends_.assets->preloadFor(backends_.display);
    scene_->setName("scene");
    scene_->enterScene();
}

Engine::~Engine() {
    // The members are destroyed after this body, the last declared first: the scene, the removed
    // nodes, the singletons, and at the end the random numbers and the backends. During all of
    // that current already throws.
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (currentEngine == nullptr) throw Error("no engine is running");
    return *currentEngine;
}

bool Engine::launch(Application& application) {
    const RunningTheGame running(runningTheGame_);
    // Stored before onLaunch, because the launch itself may call openDisplay, which reads them.
    glAttributes_ = application.glAttributes();
    return application.onLaunch();
}

void Engine::openDisplay(const std::string& title) {
    backends_.display->open(title, glAttributes_);
}

void Engine::step() {
    const RunningTheGame running(runningTheGame_);
    scheduler_->step();
    backends_.http->poll(scheduler_->seconds());
    input_->dispatch(*scene_);
    // After tasks, replies and input, so that it covers what they stored in this step.
    backends_.store->flush();
    // Moved out first, because a node may remove others as it is destroyed.
    std::exchange(removed_, {}).clear();
}

void Engine::draw() {
    Display& display = *backends_.display;
    display.beginFrame();
    scene_->visit(display.canvas(), {});
    display.endFrame();
}

Node& runningScene() {
    return Engine::current().scene();
}

Size windowSize() {
    return backends().display->size();
}

Rect safeArea() {
    return backends().display->safeArea();
}

Random& dice() {
    return Engine::current().random();
}

Assets& assets() {
    return *backends().assets;
}

Audio& audio() {
    return *backends().audio;
}

Store& store() {
    return *backends().store;
}

HttpClient& http() {
    return *backends().http;
}

PictureDecoder& pictures() {
    return Engine::current().pictures();
}

Host& host() {
    return *backends().host;
}

}  // namespace babbelwin
