/*
 * Gives native threads access to the Java machine and converts strings between the two sides.
 * `init` must succeed first, as `getJNIEnv` reads the machine it stores. The conversions run
 * inside local frames, so their temporary references are freed even on a thread that never returns
 * to Java.
 */
#include "Classes/hostbridge/jni/JNIHelper.h"

#include <jni.h>

#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr std::string_view kTag = "from jni";
/// Room for the references that converting a string needs.
constexpr int kFewReferences = 8;

}  // namespace

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper instance;
    return &instance;
}

bool JNIHelper::init(JNIEnv* env) {
    JavaVM* machine = nullptr;
    if (!env || env->GetJavaVM(&machine) != JNI_OK) {
        logFailure("get JavaVM Failed!");
        return false;
    }
    // The machine is kept rather than the environment, because a JNIEnv is valid only on its own
    // thread.
    stJavaVM = machine;
    return true;
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* machine = stJavaVM;
    char name[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, name, nullptr};
    void* env = nullptr;
    // On a thread that is already attached, this just returns its existing environment.
    return machine && machine->AttachCurrentThread(&env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!local) return nullptr;
    const jobject global = env->NewGlobalRef(local);
    // The caller must not use `local` afterwards, only the returned reference.
    env->DeleteLocalRef(local);
    return global;
}

void JNIHelper::deleteGlobalRef(jobject global) {
    if (JNIEnv* env = global ? getJNIEnv() : nullptr) env->DeleteGlobalRef(global);
}

jobject JNIHelper::toJavaString(JNIEnv* env, std::string_view text) {
    env->PushLocalFrame(kFewReferences);
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    if (caught(env)) return env->PopLocalFrame(nullptr);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    if (caught(env)) return env->PopLocalFrame(nullptr);
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // The length is counted in bytes and Java decodes them, so zeros inside the text and
    // characters outside the basic plane survive.
    const jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    // Popping the frame frees the array and the other temporaries, but carries the string over
    // into the caller's frame.
    return env->PopLocalFrame(caught(env) ? nullptr : string);
}

std::string JNIHelper::toString(JNIEnv* env, jobject string) {
    if (!string) return {};
    env->PushLocalFrame(kFewReferences);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    std::string text;
    if (!env->ExceptionCheck()) {
        text.resize(env->GetArrayLength(bytes));
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    }
    // Cleared here rather than through `caught`, which itself calls this method and could recurse.
    // A failed conversion gives "".
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return text;
}

bool JNIHelper::caught(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->PushLocalFrame(kFewReferences);
    const jthrowable exception = env->ExceptionOccurred();
    // Must come before the lookups below, since most JNI calls are not allowed while an exception
    // is pending.
    env->ExceptionClear();
    const jmethodID describe = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject description = env->CallObjectMethod(exception, describe);
    // The exception's own toString may throw as well; that second exception is dropped so the
    // conversion can go ahead.
    env->ExceptionClear();
    logFailure("the host threw " + toString(env, description));
    env->PopLocalFrame(nullptr);
    return true;
}

void JNIHelper::logFailure(std::string_view text) {
    Log::write(Log::Level::Error, kTag, text);
}

void JNIHelper::logProgress(std::string_view text) {
    Log::write(Log::Level::Debug, kTag, text);
}

}  // namespace pearl
