#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace pearl {

/// Lets the thread that calls it give way to those that make the frames, when both want a core: for work done ahead of
/// its use, such as decoding pictures.
void giveWayToFrames();

/// Logs, once under `file`, that what was done for it threw `thrown`.
void logThrown(std::string_view file, const std::exception_ptr& thrown);

/// What `work` gives or, should it throw, `failed`, with the failure logged under `file`: nothing that work done for a
/// file on another thread throws may end the game, even when memory runs out.
template <class Result, class Work>
Result orOnThrow(std::string_view file, Result failed, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        logThrown(file, std::current_exception());
        return failed;
    }
}

}  // namespace pearl
