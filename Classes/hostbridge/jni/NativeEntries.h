#pragma once

#include <initializer_list>

#include "Classes/hostbridge/jni/JNIHelper.h"

namespace pearl {

/// A Java class's native method and the function behind it.
struct NativeEntry {
    template <class Function>
    NativeEntry(const char* javaName, const char* javaSignature, Function* native)
        : name(javaName), signature(javaSignature), function(reinterpret_cast<void*>(native)) {}

    const char* name;
    const char* signature;
    void* function;
};

/// False, and logged, when the class or one of the methods is missing.
bool bindNatives(JNIEnv* env, const char* className, std::initializer_list<NativeEntry> entries);

/// Binds the native methods of all the host's classes. The host calls it before any of them.
bool bindBridge(JNIEnv* env);

}  // namespace pearl
