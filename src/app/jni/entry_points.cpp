// All that libbabbelwin.so exports. tests/host/jvm/host/ has the Java declarations.
//
// A host starts and launches the game, then steps it 60 times a second and shows its frames, all on one
// thread. Only the list of installed apps may come from another.
#include <jni.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <random>

#include "app/start.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/curl_http_client.h"
#include "engine/platform/jni/jni_host.h"
#include "engine/platform/offscreen_display.h"
#include "engine/store/store.h"
#include "host/sdk_manager.h"

namespace babbelwin {
namespace {

enum TouchPhase : jint { kBegan, kMoved, kEnded, kCancelled };

struct Session {
    Application& application() const {
        if (started == nullptr) throw Error("the game has not been started");
        return *started;
    }

    Application* started = nullptr;
    std::shared_ptr<OffscreenDisplay> display;
    std::unique_ptr<Engine> engine;
};

// Never destroyed: the process may end on any thread, in the middle of a step.
Session& session() {
    static auto* instance = new Session;
    return *instance;
}

// What stops the game reaches the host as a Java exception.
void guarded(JNIEnv* env, const auto& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        if (env->ExceptionCheck() == JNI_TRUE) return;
        jclass type = env->FindClass("java/lang/IllegalStateException");
        jmethodID construct = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
        jstring message = toJava(*env, failure.what());
        if (env->ExceptionCheck() == JNI_TRUE) return;
        if (jobject thrown = env->NewObject(type, construct, message))
            env->Throw(static_cast<jthrowable>(thrown));
    }
}

void launch(JNIEnv& env, const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile,
            Size size) {
    Session& run = session();
    Application& application = run.application();
    run.engine = nullptr;
    run.display = nullptr;
    run.display = std::make_shared<OffscreenDisplay>(size, /*draws=*/true);
    const auto art = std::make_shared<Assets>(assetsFolder);
    run.engine = std::make_unique<Engine>(Backends{.display = run.display,
                                                   .assets = art,
                                                   .audio = openAudio(art),
                                                   .store = std::make_shared<Store>(storeFile),
                                                   .http = std::make_shared<CurlHttpClient>(),
                                                   .host = std::make_shared<JniHost>(env),
                                                   .seed = std::random_device()()});
    run.engine->launch(application);
}

void touch(jint phase, int finger, Vec2 location) {
    Input& input = Engine::current().input();
    if (phase == kBegan) input.touchBegan(finger, location);
    if (phase == kMoved) input.touchMoved(finger, location);
    if (phase == kEnded) input.touchEnded(finger, location);
    if (phase == kCancelled) input.touchCancelled(finger);
}

void setInBackground(bool inBackground) {
    audio().setSuspended(inBackground);
    if (inBackground) {
        session().application().onBackground();
    } else {
        session().application().onForeground();
    }
}

}  // namespace

extern "C" {

// The start hook.
JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_start(JNIEnv* env, jclass, jstring server) {
    guarded(env, [&] { session().started = &startGame(fromJava(*env, server)); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_launch(JNIEnv* env, jclass, jstring assetsFolder,
                                                               jstring storeFile, jint width, jint height) {
    guarded(env, [&] {
        launch(*env, fromJava(*env, assetsFolder), fromJava(*env, storeFile),
               {static_cast<float>(width), static_cast<float>(height)});
    });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_step(JNIEnv* env, jclass) {
    guarded(env, [] {
        if (Engine::current().isAnimating()) Engine::current().step();
    });
}

JNIEXPORT jbyteArray JNICALL Java_org_vantix_lib_VantixEngine_draw(JNIEnv* env, jclass) {
    jbyteArray pixels = nullptr;
    guarded(env, [&] {
        Engine::current().draw();
        const Image frame = session().display->screenshot();
        pixels = toJavaBytes(*env, frame.rgba.data(), frame.rgba.size());
    });
    return pixels;
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_touch(JNIEnv* env, jclass, jint phase, jint finger,
                                                              jfloat x, jfloat y) {
    guarded(env, [&] { touch(phase, finger, {x, y}); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_releaseBackKey(JNIEnv* env, jclass) {
    guarded(env, [] { Engine::current().input().keyReleased(Key::Back); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_VantixEngine_setInBackground(JNIEnv* env, jclass,
                                                                        jboolean inBackground) {
    guarded(env, [&] { setInBackground(inBackground == JNI_TRUE); });
}

JNIEXPORT void JNICALL Java_org_vantix_lib_APPListManager_setAppList(JNIEnv* env, jclass, jstring list) {
    guarded(env, [&] { reportInstalledApps(fromJava(*env, list)); });
}

}  // extern "C"

}  // namespace babbelwin
