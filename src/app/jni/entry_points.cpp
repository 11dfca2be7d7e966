// All that libbabbelwin.so exports. tests/host/jvm/host/ has the Java declarations.
//
// A host starts and launches the game, then steps it 60 times a second and shows its frames. From a launch
// on, every call comes from the thread that made it; one from another fails, as the game's state is not
// guarded. A launch may come from a new thread, as when a host makes its drawing thread anew, unless another
// thread is inside a call to the game; the display is drawn on from whichever thread calls. Only the list of
// installed apps may come from any thread. What the host says of the background holds from the start on,
// whether or not a game runs.
//
// The game calls the host's methods from inside a step or a launch. From there the host may draw, touch,
// press the back key and go to the background, which only queue or look; a start, a launch or a step would
// run the game on top of itself, and fails.
#include <jni.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/start.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/curl_http_client.h"
#include "engine/platform/error.h"
#include "engine/platform/host_rules.h"
#include "engine/platform/jni/jni_host.h"
#include "engine/platform/offscreen_display.h"
#include "engine/store/store.h"
#include "host/sdk_manager.h"

namespace babbelwin {
namespace {

enum TouchPhase : jint { kBegan, kMoved, kEnded, kCancelled };

constexpr const char* kOneThread =
    "VantixEngine is called on one thread, the one that launched the game; this is another";
constexpr const char* kNotLaunched = "no engine is running: the game has not been launched";
constexpr const char* kFromWithin =
    " cannot be called from inside a call to the game, such as from a VantixHelper method";
constexpr const char* kAnotherIsInside =
    "VantixEngine is called on one thread at a time, and another thread is inside a call to the game";

// A call that the host got wrong. It reaches Java as an IllegalArgumentException.
class WrongArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A Java exception is pending: it goes back to the host as it is, and the call does nothing more.
class JavaFailed : public std::exception {};

// A thread's number, from 1 on. A new thread may be given the std::thread::id of one that has ended, but
// never its number.
using ThreadNumber = std::uint64_t;
constexpr ThreadNumber kNoThread = 0;

ThreadNumber thisThread() {
    static std::atomic<ThreadNumber> numbered{kNoThread};
    thread_local const ThreadNumber mine = ++numbered;
    return mine;
}

// Which thread may call the game, and which is inside a call to it.
class GameThread {
public:
    // A setting is what the host may say before the first launch, from any thread, and later from the game's.
    enum class Call { Start, Launch, Play, Setting };

    // A start or a setting from another thread than the game's is refused, a launch only while another thread
    // is inside a call, and every other call unless it comes from the game's thread.
    void enter(Call call) {
        const std::scoped_lock lock(mutex_);
        const ThreadNumber here = thisThread();
        if (call == Call::Play && owner_ == kNoThread) throw Error(kNotLaunched);
        if (call != Call::Launch && owner_ != kNoThread && owner_ != here) throw Error(kOneThread);
        if (depth_ > 0 && inside_ != here) throw Error(kAnotherIsInside);
        inside_ = here;
        ++depth_;
    }

    void leave() {
        const std::scoped_lock lock(mutex_);
        if (--depth_ == 0) inside_ = kNoThread;
    }

    // From inside a launch, on the thread that makes it.
    void claim() {
        const std::scoped_lock lock(mutex_);
        owner_ = thisThread();
    }

private:
    std::mutex mutex_;
    ThreadNumber owner_ = kNoThread;   // the game's, from a launch on
    ThreadNumber inside_ = kNoThread;  // the one inside a call, while depth_ is above 0
    int depth_ = 0;
};

struct Session {
    Application& application() const {
        if (started == nullptr) throw Error("the game has not been started");
        return *started;
    }

    Application* started = nullptr;
    // For the process, from the first launch that found its art on: a new display for each launch would
    // bring the GL driver up and down each time. A relaunch at another size resizes it.
    std::shared_ptr<OffscreenDisplay> display;
    std::unique_ptr<Engine> engine;
    GameThread thread;
    // What the host last said, whether or not a game ran then: a launch makes a new engine, which would
    // animate.
    bool inBackground = false;
};

// More than one while a host method calls back.
thread_local int callsUnderway = 0;

// Never destroyed: the process may end on any thread, in the middle of a step.
Session& session() {
    static auto* instance = new Session;
    return *instance;
}

void throwJava(JNIEnv& env, const char* typeName, const char* text) {
    jclass type = env.FindClass(typeName);
    if (env.ExceptionCheck() == JNI_TRUE) return;
    jmethodID construct = env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
    jstring message = toJava(env, text);
    if (env.ExceptionCheck() == JNI_TRUE) return;
    if (jobject thrown = env.NewObject(type, construct, message)) env.Throw(static_cast<jthrowable>(thrown));
}

// What stops the game reaches the host as a Java exception.
void guarded(JNIEnv* env, const auto& work) {
    try {
        work();
    } catch (const WrongArgument& wrong) {
        if (env->ExceptionCheck() == JNI_FALSE) {
            throwJava(*env, "java/lang/IllegalArgumentException", wrong.what());
        }
    } catch (const std::exception& failure) {
        if (env->ExceptionCheck() == JNI_FALSE) {
            throwJava(*env, "java/lang/IllegalStateException", failure.what());
        }
    }
}

// Nothing of the game is guarded against a second thread. Before the first launch there is no game to guard,
// so a host may start it on one thread and launch it on the one that will step it. A thread that came before
// a launch must not reach the engine while the launch builds it.
class CallUnderway {
public:
    explicit CallUnderway(GameThread::Call call) {
        session().thread.enter(call);
        ++callsUnderway;
    }
    CallUnderway(const CallUnderway&) = delete;
    CallUnderway& operator=(const CallUnderway&) = delete;
    ~CallUnderway() {
        // Before another thread may come in, which may be the next to draw.
        if (--callsUnderway == 0 && session().display) session().display->releaseThread();
        session().thread.leave();
    }
};

void underway(JNIEnv* env, GameThread::Call call, const auto& work) {
    guarded(env, [&] {
        const CallUnderway counted(call);
        work();
    });
}

// Every call of VantixEngine but start and launch.
void gameCall(JNIEnv* env, const auto& work) {
    underway(env, GameThread::Call::Play, work);
}

// Java's conversion failed if an exception is pending.
std::string fromHost(JNIEnv& env, jstring text) {
    std::string converted = fromJava(env, text);
    if (env.ExceptionCheck() == JNI_TRUE) throw JavaFailed();
    return converted;
}

std::string checkedServer(std::string url) {
    std::optional<std::string> server = serverAddress(std::move(url));
    if (!server) {
        throw WrongArgument("start wants the server as an http or https URL, such as https://example.org");
    }
    return *std::move(server);
}

Size checkedWindowSize(jint width, jint height) {
    if (!isWindowSize(width, height)) {
        throw WrongArgument("launch wants a width and a height from " + std::to_string(kShortestWindowSide) +
                            " to " + std::to_string(kLongestWindowSide) + ", not " + std::to_string(width) +
                            " x " + std::to_string(height));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Starting replaces the application and launching destroys the running engine, neither of which may then be
// on the stack.
void refuseFromWithin(const std::string& call) {
    if (callsUnderway > 1) throw Error(call + kFromWithin);
}

// Before anything is built for the launch.
void requireArt(const std::filesystem::path& assetsFolder) {
    std::error_code unreadable;
    if (!std::filesystem::is_directory(assetsFolder, unreadable)) {
        throw Error("there is no art in " + assetsFolder.string() + ": it is not a folder");
    }
}

void resizeDisplay(Size size) {
    Session& run = session();
    if (run.display) {
        run.display->resize(size);
    } else {
        run.display = std::make_shared<OffscreenDisplay>(size, /*draws=*/true);
    }
}

// To the running engine.
void applyBackground(bool inBackground) {
    audio().setSuspended(inBackground);
    if (inBackground) {
        session().application().onBackground();
    } else {
        session().application().onForeground();
    }
}

// Also while no game runs, as between a launch that failed and the next: that one applies it.
void setInBackground(bool inBackground) {
    Session& run = session();
    run.application();  // before the start there is nothing to say it to
    run.inBackground = inBackground;
    if (run.engine) applyBackground(inBackground);
}

void buildAndLaunch(JNIEnv& env, const std::filesystem::path& assetsFolder,
                    const std::filesystem::path& storeFile, Size size, Application& application) {
    Session& run = session();
    requireArt(assetsFolder);
    resizeDisplay(size);
    const auto art = std::make_shared<Assets>(assetsFolder);
    run.engine = std::make_unique<Engine>(Backends{.display = run.display,
                                                   .assets = art,
                                                   .audio = openAudio(art),
                                                   .store = std::make_shared<Store>(storeFile),
                                                   .http = std::make_shared<CurlHttpClient>(),
                                                   .host = std::make_shared<JniHost>(env),
                                                   .seed = std::random_device()()});
    // Before the launch, which may start the music.
    if (run.inBackground) applyBackground(true);
    if (!run.engine->launch(application)) throw Error("the game did not launch");
}

void launch(JNIEnv& env, const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile,
            Size size) {
    Session& run = session();
    Application& application = run.application();
    run.thread.claim();
    run.engine = nullptr;
    try {
        buildAndLaunch(env, assetsFolder, storeFile, size, application);
    } catch (...) {
        // What a failed launch built is no game: every call then fails as before the first launch.
        run.engine = nullptr;
        throw;
    }
}

// A place that is no number would pass every comparison of the game's and could not be turned into a whole
// one.
Vec2 checkedLocation(jfloat x, jfloat y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        throw WrongArgument("touch wants x and y as finite numbers, not " + std::to_string(x) + ", " +
                            std::to_string(y));
    }
    return {x, y};
}

void touch(jint phase, int finger, Vec2 location) {
    if (phase < kBegan || phase > kCancelled) {
        throw WrongArgument("touch wants the phase BEGAN, MOVED, ENDED or CANCELLED, 0 to 3, not " +
                            std::to_string(phase));
    }
    Input& input = Engine::current().input();
    if (phase == kBegan) input.touchBegan(finger, location);
    if (phase == kMoved) input.touchMoved(finger, location);
    if (phase == kEnded) input.touchEnded(finger, location);
    if (phase == kCancelled) input.touchCancelled(finger);
}

}  // namespace

extern "C" {

// The start hook.
JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_start(JNIEnv* env, jclass, jstring server) {
    underway(env, GameThread::Call::Start, [&] {
        refuseFromWithin("start");
        session().started = &startGame(checkedServer(fromHost(*env, server)));
    });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_launch(JNIEnv* env, jclass, jstring assetsFolder,
                                                               jstring storeFile, jint width, jint height) {
    underway(env, GameThread::Call::Launch, [&] {
        refuseFromWithin("launch");
        const Size size = checkedWindowSize(width, height);
        const std::string art = fromHost(*env, assetsFolder);
        const std::string store = fromHost(*env, storeFile);
        launch(*env, art, store, size);
    });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_step(JNIEnv* env, jclass) {
    gameCall(env, [] {
        // Also in the background, where the engine's own check is skipped.
        refuseFromWithin("step");
        if (Engine::current().isAnimating()) Engine::current().step();
    });
}

JNIEXPORT jbyteArray JNICALL Java_org_vantix_lib_VantixEngine_draw(JNIEnv* env, jclass) {
    jbyteArray pixels = nullptr;
    gameCall(env, [&] {
        Engine::current().draw();
        const Image frame = session().display->screenshot();
        pixels = toJavaBytes(*env, frame.rgba.data(), frame.rgba.size());
    });
    return pixels;
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_touch(JNIEnv* env, jclass, jint phase, jint finger,
                                                              jfloat x, jfloat y) {
    gameCall(env, [&] { touch(phase, finger, checkedLocation(x, y)); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_releaseBackKey(JNIEnv* env, jclass) {
    gameCall(env, [] { Engine::current().input().keyReleased(Key::Back); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_setInBackground(JNIEnv* env, jclass,
                                                                        jboolean inBackground) {
    underway(env, GameThread::Call::Setting, [&] { setInBackground(inBackground == JNI_TRUE); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_APPListManager_setAppList(JNIEnv* env, jclass, jstring list) {
    guarded(env, [&] { reportInstalledApps(fromHost(*env, list)); });
}

}  // extern "C"

}  // namespace babbelwin
