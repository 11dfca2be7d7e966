#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/store/store.h"
#include "support/captured_log.h"
#include "support/fake_http_client.h"
#include "support/recording_audio.h"
#include "support/recording_host.h"

namespace babbelwin {

class OffscreenDisplay;

// The folder of this build's art.
std::filesystem::path builtArt();

struct BenchOptions {
    Size size{1024, 768};
    bool draws = false;  // needed for screenshots
    std::uint64_t seed = 1;
    float safeInset = 0;
    std::filesystem::path assets = builtArt();
    std::shared_ptr<Store> store = std::make_shared<Store>();  // pass an earlier bench's to "restart"
    std::shared_ptr<HttpClient> http = {};                     // in place of `requests()`
    std::string server = "http://server.test";                 // for a game that is launched on it
};

// An engine without a window, on a clock that moves only when it is told to.
class Bench {
public:
    explicit Bench(const BenchOptions& options = {});
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    virtual ~Bench() = default;

    Engine& engine() { return engine_; }

    void step(int steps = 1);
    // Whole steps, rounded up.
    void wait(double seconds);

    // Each of these takes one step.
    void press(Vec2 location, int finger = 0);
    void move(Vec2 location, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);
    void pressBack();

    void tap(Vec2 location);
    void drag(Vec2 from, Vec2 to, int moves = 10);

    Image screenshot();

    RecordingAudio& sounds() { return *sounds_; }
    FakeHttpClient& requests() { return *requests_; }
    RecordingHost& hostCalls() { return *hostCalls_; }
    std::vector<std::string> log() const { return log_.lines(); }

protected:
    // For a bench that must wait for some other thread before each step.
    virtual void beforeEachStep() {}

private:
    CapturedLog log_;
    std::shared_ptr<OffscreenDisplay> display_;
    std::shared_ptr<Assets> assets_;
    std::shared_ptr<RecordingAudio> sounds_;
    std::shared_ptr<FakeHttpClient> requests_;
    std::shared_ptr<RecordingHost> hostCalls_;
    std::map<int, Vec2> fingers_;
    Engine engine_;
};

}  // namespace babbelwin
