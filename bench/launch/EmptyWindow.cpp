#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <cstdlib>
#include <vector>

#include "host/jvm/JavaHost.h"

namespace {

bool startMachine() {
    std::vector<JavaVMOption> options;
    for (const char* option : pearl::JavaHost::kMachineOptions) options.push_back({const_cast<char*>(option), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK;
}

}  // namespace

/// The least that a program of the game's kind can do: open a GL window, start a JVM and show an empty frame.
int main() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window) || !startMachine()) return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}
