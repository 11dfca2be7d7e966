#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/platform/host.h"

namespace babbelwin {

// Calls the static methods of a Java host. It must be used on a thread of the JVM's.
// Whatever the Java side lacks or throws, no exception stays pending and no local reference is left.
class JniHost : public Host {
public:
    explicit JniHost(JNIEnv& env);

    std::optional<std::string> call(const HostCall& call) override;

private:
    JavaVM* vm_ = nullptr;
};

// JNI's own UTF functions speak a dialect, and may abort on anything else, so these let Java convert.
// What is malformed is replaced. A null string is empty. After a failure an exception is pending.
std::string fromJava(JNIEnv& env, jstring text);
jstring toJava(JNIEnv& env, std::string_view utf8);
jbyteArray toJavaBytes(JNIEnv& env, const void* bytes, std::size_t count);

}  // namespace babbelwin
