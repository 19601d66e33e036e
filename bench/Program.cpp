/*
 * Prepares the environment that child programs inherit and starts them from this program's own
 * folder; the variables must be set before startBeside(), which hands on the current environment.
 */
#include "bench/Program.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace pearl {

void openWindowsOnTheDisplay() {
    setenv("XDG_DATA_HOME", Files::get().getWritablePath().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

pid_t startBeside(const std::string& name, const std::vector<std::string>& options,
                  const posix_spawn_file_actions_t* actions) {
    std::string program = Files::getProgramFolder() + name;
    std::vector<std::string> words{program};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of words, which must therefore be complete by now and
    // outlive the call.
    for (std::string& word : words) arguments.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), actions, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error(name + " cannot be started");
    }
    return child;
}

}  // namespace pearl
