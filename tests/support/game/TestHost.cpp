/*
 * Runs a Java host inside the test process, keeps a list of the calls it reports, and calls static
 * Java methods in the other direction. The list is guarded by a mutex, as calls may be reported
 * from other threads.
 */
#include "tests/support/game/TestHost.h"

#include <jni.h>

#include <algorithm>
#include <utility>

#include "Classes/hostbridge/jni/JNIHelper.h"
#include "engine/core/Format.h"
#include "host/jvm/JavaHost.h"

namespace pearl {

TestHost::TestHost() {
    // Set before the host starts, so that calls made during the start are recorded too. It
    // captures this object, so the destructor has to clear it.
    JavaHost::onCall() = [this](const std::string& call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(call);
    };
    JavaHost::start({.checkJni = true, .jars = {"test-hosts.jar"}});
}

TestHost::~TestHost() {
    JavaHost::onCall() = nullptr;
}

std::vector<std::string> TestHost::takeHostCalls() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
}

int TestHost::countHostCalls(std::string_view part) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(calls_, [part](const auto& call) { return contains(call, part); }));
}

void TestHost::tellHosts(const char* method, const std::vector<std::string>& texts) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    // Room for one reference per text and one for the class. PopLocalFrame releases them together,
    // whether or not the call was made.
    env->PushLocalFrame(static_cast<jint>(texts.size()) + 1);
    std::string parameters;
    std::vector<jvalue> values;
    for (const std::string& text : texts) {
        // Two texts give the signature "(Ljava/lang/String;Ljava/lang/String;)V", and none gives
        // "()V".
        parameters += "Ljava/lang/String;";
        values.push_back({.l = JNIHelper::toJavaString(env, text)});
    }
    const jclass hosts = env->FindClass("pearl/test/Hosts");
    // A failed lookup leaves a Java exception pending, and JNI forbids most calls until it is
    // dealt with. So the later steps are skipped and caught comes next.
    const jmethodID id = hosts ? env->GetStaticMethodID(hosts, method, ("(" + parameters + ")V").c_str()) : nullptr;
    if (id) env->CallStaticVoidMethodA(hosts, id, values.data());
    JNIHelper::caught(env);
    env->PopLocalFrame(nullptr);
}

}  // namespace pearl
