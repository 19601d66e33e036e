#include "Classes/hostbridge/jni/JavaPeer.h"

#include <jni.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace pearl {
namespace {

/// Room for the arguments and the result of one call.
constexpr int kCallReferences = 16;

void complain(std::string_view message, std::string_view subject = {}) {
    if (!message.empty())
        JNIHelper::logFailure(contains(message, "%s") ? formatted(message, subject) : std::string(message));
}

jobject toHashMap(JNIEnv* env, const JavaPeer::TextMap* entries) {
    const jclass type = env->FindClass("java/util/HashMap");
    const jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    if (JNIHelper::caught(env) || !entries) return map;
    for (const auto& [key, value] : *entries) {
        env->PushLocalFrame(kCallReferences);
        env->CallObjectMethod(map, put, JNIHelper::toJavaString(env, key), JNIHelper::toJavaString(env, value));
        JNIHelper::caught(env);
        env->PopLocalFrame(nullptr);
    }
    return map;
}

std::vector<std::string> toTexts(JNIEnv* env, jobject list) {
    if (!list) return {};
    const jmethodID toArray = env->GetMethodID(env->GetObjectClass(list), "toArray", "()[Ljava/lang/Object;");
    const auto array = static_cast<jobjectArray>(env->CallObjectMethod(list, toArray));
    if (JNIHelper::caught(env)) return {};
    std::vector<std::string> texts;
    for (jsize index = 0; index < env->GetArrayLength(array); ++index) {
        const jobject item = env->GetObjectArrayElement(array, index);
        if (JNIHelper::caught(env)) break;
        texts.push_back(JNIHelper::toString(env, item));
        env->DeleteLocalRef(item);
    }
    return texts;
}

struct ToJava {
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(long number) const { return {.j = number}; }
    jvalue operator()(std::string_view text) const { return {.l = JNIHelper::toJavaString(env, text)}; }
    jvalue operator()(const JavaPeer::TextMap* map) const { return {.l = toHashMap(env, map)}; }

    JNIEnv* env;
};

template <class Result>
Result invoke(JNIEnv* env, jobject object, jmethodID id, std::string_view signature, const jvalue* values) {
    const std::string_view returned = signature.substr(signature.find(')') + 1);
    Result result;
    jobject reference = nullptr;
    switch (returned.front()) {
        case 'V': env->CallVoidMethodA(object, id, values); break;
        case 'Z': result = env->CallBooleanMethodA(object, id, values) != JNI_FALSE; break;
        case 'I': result = env->CallIntMethodA(object, id, values); break;
        case 'F': result = env->CallFloatMethodA(object, id, values); break;
        default: reference = env->CallObjectMethodA(object, id, values);
    }
    if (JNIHelper::caught(env)) return {};
    if (returned == "Ljava/lang/String;") return JNIHelper::toString(env, reference);
    if (returned == "Ljava/util/ArrayList;") return toTexts(env, reference);
    return result;
}

}  // namespace

JavaPeer::~JavaPeer() {
    release();
}

bool JavaPeer::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    release();
    const jclass type = object ? env->GetObjectClass(object) : nullptr;
    if (!type) {
        complain(table_.noClass);
        return false;
    }
    object_ = JNIHelper::makeGlobalRef(env, env->NewLocalRef(object));
    if (!object_) {
        complain(table_.noObject);
        env->DeleteLocalRef(type);
        return false;
    }
    for (const JavaMethod& method : table_.methods) {
        const jmethodID id = env->GetMethodID(type, method.name, method.signature);
        if (!id) {
            env->ExceptionClear();
            complain(table_.noMethod, method.label ? method.label : method.name);
            break;
        }
        ids_.push_back(id);
    }
    env->DeleteLocalRef(type);
    return ids_.size() == table_.methods.size();
}

JavaPeer::Result JavaPeer::call(std::string_view key, std::initializer_list<Argument> arguments) const {
    const std::size_t index = indexOf(key);
    if (!verify(index < table_.methods.size(), "the peer has no such method")) return {};
    const JavaMethod& method = table_.methods[index];
    JNIEnv* env = index < ids_.size() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        complain(method.notSetUp ? method.notSetUp : table_.notSetUp, key);
        return {};
    }

    // A native thread never returns to Java, so nothing else would free its local references.
    env->PushLocalFrame(kCallReferences);
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    Result result = invoke<Result>(env, object_, ids_[index], method.signature, values.data());
    env->PopLocalFrame(nullptr);
    return result;
}

std::size_t JavaPeer::indexOf(std::string_view key) const {
    return std::ranges::find(table_.methods, key, &JavaMethod::key) - table_.methods.begin();
}

void JavaPeer::release() {
    ids_.clear();
    JNIHelper::deleteGlobalRef(std::exchange(object_, nullptr));
}

}  // namespace pearl
