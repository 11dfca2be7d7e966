/*
 * Runs a `HostCall` as a static Java method and carries text across as UTF-8 bytes. `call` finds
 * the class and the method, and `invoke` converts the argument and the result. A Java exception
 * stays pending through the helpers until `call` clears it.
 */
#include "engine/platform/jni/jni_host.h"

#include "engine/platform/error.h"
#include "engine/platform/log.h"

namespace babbelwin {
namespace {

// Releases the local references that are made while it lives.
class LocalFrame {
public:
    // If this throws, the destructor does not run, so no frame is popped that was never pushed.
    explicit LocalFrame(JNIEnv& env) : env_(env) {
        constexpr jint kReferences = 8;
        if (env_.PushLocalFrame(kReferences) != JNI_OK) throw Error("the JVM is out of memory");
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    JNIEnv& env_;
};

bool failed(JNIEnv& env) {
    return env.ExceptionCheck() == JNI_TRUE;
}

// True if there was one.
bool clearException(JNIEnv& env) {
    const bool pending = failed(env);
    env.ExceptionClear();
    return pending;
}

std::string invoke(JNIEnv& env, jclass owner, jmethodID method, const HostCall& call) {
    const jvalue argument{.l = call.argument ? toJava(env, *call.argument) : nullptr};
    if (failed(env)) return {};
    // The return type stands last in a signature, as in "(Ljava/lang/String;)V". Whatever is not
    // void must return a String, for the result is cast to one.
    if (call.signature.ends_with('V')) {
        env.CallStaticVoidMethodA(owner, method, &argument);
        return {};
    }
    jobject result = env.CallStaticObjectMethodA(owner, method, &argument);
    return failed(env) ? std::string() : fromJava(env, static_cast<jstring>(result));
}

}  // namespace

JniHost::JniHost(JNIEnv& env) {
    if (env.GetJavaVM(&vm_) != JNI_OK) throw Error("there is no JVM");
}

std::optional<std::string> JniHost::call(const HostCall& call) {
    void* attached = nullptr;
    // A JNIEnv belongs to one thread, so each call asks for its own thread's.
    if (vm_->GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK) throw Error("the JVM does not know this thread");
    JNIEnv& env = *static_cast<JNIEnv*>(attached);
    const LocalFrame frame(env);

    jclass owner = env.FindClass(call.className.c_str());
    if (clearException(env)) return {};
    jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (clearException(env)) return {};
    std::string result = invoke(env, owner, method, call);
    // A method that threw still yields an empty string; nothing is returned only where the class
    // or method is missing.
    if (clearException(env)) logLine(call.method + " threw an exception", LogLevel::Error, "host");
    return result;
}

// Java does the encoding because JNI's own UTF functions use a modified form, in which an emoji
// takes six bytes instead of four.
std::string fromJava(JNIEnv& env, jstring text) {
    if (text == nullptr) return {};
    const LocalFrame frame(env);
    jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env.NewStringUTF("UTF-8");
    if (failed(env)) return {};
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, charset));
    if (failed(env)) return {};
    std::string utf8(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

// Makes no `LocalFrame`, which would release the string it returns; the caller's frame does that.
// Null means that an exception is pending.
jstring toJava(JNIEnv& env, std::string_view utf8) {
    jclass type = env.FindClass("java/lang/String");
    jmethodID decode = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    jbyteArray bytes = toJavaBytes(env, utf8.data(), utf8.size());
    if (failed(env)) return nullptr;
    jstring charset = env.NewStringUTF("UTF-8");
    return failed(env) ? nullptr : static_cast<jstring>(env.NewObject(type, decode, bytes, charset));
}

jbyteArray toJavaBytes(JNIEnv& env, const void* bytes, std::size_t count) {
    const auto length = static_cast<jsize>(count);
    jbyteArray array = env.NewByteArray(length);
    if (array != nullptr) env.SetByteArrayRegion(array, 0, length, static_cast<const jbyte*>(bytes));
    return array;
}

}  // namespace babbelwin
