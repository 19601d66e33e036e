#pragma once

#include <atomic>
#include <string>
#include <string_view>

// As jni.h declares them, which stays out of our headers.
struct JNIEnv_;
struct JavaVM_;
struct _jmethodID;
class _jobject;
using JNIEnv = JNIEnv_;
using JavaVM = JavaVM_;
using jmethodID = _jmethodID*;
using jobject = _jobject*;

namespace pearl {

/// Keeps the host's virtual machine and gives each thread its way into it.
class JNIHelper final {
public:
    static inline std::atomic<JavaVM*> stJavaVM = nullptr;

    static JNIHelper* getInstance();

    bool init(JNIEnv* env);
    /// Attaches the calling thread, for good, if it is not attached. Null before `init`.
    static JNIEnv* getJNIEnv();

    /// Gives the local reference up.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static void deleteGlobalRef(jobject global);

    /// Texts cross as UTF-8 bytes, because the JNI's own conversion takes only a variant of it and trusts its input.
    static jobject toJavaString(JNIEnv* env, std::string_view text);
    /// "" for null.
    static std::string toString(JNIEnv* env, jobject string);
    /// Logs and clears a pending exception; true when there was one.
    static bool caught(JNIEnv* env);

    static void logFailure(std::string_view text);
    static void logProgress(std::string_view text);
};

}  // namespace pearl
