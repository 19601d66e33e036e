/*
 * Runs the Java side of the host inside this process. `start` creates the virtual machine and
 * binds the native functions once, then calls the Java launch method each time. Calls from Java
 * come back through the small functions bound in `bindDesktop`, which log them, pass them to the
 * `onCall` slot, show a toast or give out folder paths. What the machine itself prints goes to the
 * game's log.
 */
#include "host/jvm/JavaHost.h"

#include <jni.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>

#include "Classes/hostbridge/jni/JavaPeer.h"
#include "Classes/hostbridge/jni/NativeEntries.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Files.h"
#include "host/jvm/Toast.h"

namespace pearl {
namespace {

jint logMachineOutput(FILE*, const char* format, va_list arguments) {
    char text[512];
    // Output beyond 511 characters is cut in the log, but the length returned is that of the whole
    // text, as `vfprintf` would give.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    Log::write(Log::Level::Error, "jvm", text);
    return length;
}

void logCall(JNIEnv* env, jclass, jstring call) {
    const std::string text = JNIHelper::toString(env, call);
    Log::write(Log::Level::Info, "host", text);
    JavaHost::onCall()(text);
}

void toast(JNIEnv* env, jclass, jstring text) {
    // The Java string is only valid during this call and on this thread, so its words are copied
    // before the work is passed to the main thread.
    Scheduler::get().runOnMainThread([words = JNIHelper::toString(env, text)] { showToast(words); });
}

jobject assetRoot(JNIEnv* env, jclass) {
    return JNIHelper::toJavaString(env, Files::get().getAssetRoot());
}

jobject writablePath(JNIEnv* env, jclass) {
    return JNIHelper::toJavaString(env, Files::get().getWritablePath());
}

JNIEnv* createMachine(const JavaHost::Options& options) {
    std::string classPath = "-Djava.class.path=" + Files::getProgramFolder() + "desktop-host.jar";
    // File names are joined straight to the folder, which must therefore end in a slash. The path
    // has to be complete before `c_str` is taken below, since the option list keeps only the
    // pointer.
    for (const std::string& jar : options.jars) classPath += ":" + Files::getProgramFolder() + jar;

    std::vector<JavaVMOption> list;
    const auto add = [&list](const char* option, void* hook = nullptr) {
        list.push_back({const_cast<char*>(option), hook});
    };
    add("vfprintf", reinterpret_cast<void*>(logMachineOutput));
    add(classPath.c_str());
    for (const char* option : JavaHost::kMachineOptions) add(option);
    if (options.checkJni) {
        add("-Xcheck:jni");
        // Or the checks would include a watch on signal handlers, which reads freed memory while the process exits.
        add("-XX:+AllowUserSignalHandlers");
    }

    // `JNI_FALSE` means that an option unknown to the machine makes its creation fail instead of
    // being skipped.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    const bool created = JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK;
    // The machine takes on the user's locale for the whole process, but the game's files have decimal points.
    std::setlocale(LC_NUMERIC, "C");
    return created ? static_cast<JNIEnv*>(env) : nullptr;
}

bool bindDesktop(JNIEnv* env) {
    // Each signature must suit its function: `kTakesText` for one that is given a string,
    // `kGivesText` for one that returns it.
    return bindNatives(env, "pearl/host/Desktop",
                       {{"log", signature::kTakesText, logCall},
                        {"toast", signature::kTakesText, toast},
                        {"assetRoot", signature::kGivesText, assetRoot},
                        {"writablePath", signature::kGivesText, writablePath}});
}

bool launch(JNIEnv* env) {
    const jclass activity = env->FindClass("com/common/android/LaunchActivity");
    // A class that is not found leaves a Java exception pending, and most JNI calls are not
    // allowed until that is dealt with.
    if (JNIHelper::caught(env)) return false;
    if (const jmethodID id = env->GetStaticMethodID(activity, "launch", signature::kPlain)) {
        env->CallStaticVoidMethod(activity, id);
    }
    // This covers both an exception thrown by the launch method and the one raised when the method
    // is not found.
    const bool launched = !JNIHelper::caught(env);
    // No Java caller is waiting for this code to return and free its local references, and
    // `launch` runs again with each start.
    env->DeleteLocalRef(activity);
    return launched;
}

}  // namespace

bool JavaHost::start(const Options& options) {
    // Made by the first call only, so the options of later calls have no effect, and a failure to
    // create or bind is final for the process. The environment belongs to the thread that made the
    // machine, so later calls must come from that thread too.
    static JNIEnv* const env = createMachine(options);
    static const bool bound = env && bindDesktop(env) && bindBridge(env);
    if (bound && launch(env)) return true;
    Log::error("The Java side of the host could not be started.");
    return false;
}

Slot<const std::string&>& JavaHost::onCall() {
    // Never destroyed, so that a Java thread still calling while the process exits finds it there.
    static auto& slot = *new Slot<const std::string&>;
    return slot;
}

}  // namespace pearl
