#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

/// Preloaded into a program, this shows its first frame, says so with one byte of output, and ends it.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, __func__))(window);
    _exit(write(STDOUT_FILENO, "\n", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}
