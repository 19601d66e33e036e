#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace pearl {

/// Lets the programs started from here open windows on the X display, with no sound card, and keep their files in
/// the sandbox's writable folder.
void openWindowsOnTheDisplay();
/// Starts a program that lies beside this one. Throws when it cannot be started.
pid_t startBeside(const std::string& name, const std::vector<std::string>& options = {},
                  const posix_spawn_file_actions_t* actions = nullptr);

}  // namespace pearl
