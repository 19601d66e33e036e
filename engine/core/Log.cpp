/*
 * Prints log lines to standard error and hands them to one listener, with the shared state behind
 * one mutex. What the header's templates format, and what `badFile` and `verify` report, ends in
 * `write`, which holds that mutex while the listener runs; a listener that logged would lock it
 * twice.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace pearl {
namespace {

struct Journal {
    std::mutex mutex;
    Log::Level threshold = Log::Level::Error;
    std::function<void(const Log::Line&)> listener;
    std::set<std::string, std::less<>> reportedFiles;
};

Journal& journal() {
    // Never destroyed, so that threads and static destructors can still log while the process
    // exits.
    static auto& instance = *new Journal;
    return instance;
}

// Lets go of the mutex before `badFile` logs, since `write` locks it again.
bool isFirstReport(std::string_view path) {
    const std::lock_guard lock(journal().mutex);
    return journal().reportedFiles.emplace(path).second;
}

}  // namespace

void Log::write(Level level, std::string_view tag, std::string_view text) {
    const Line line{level, std::string(tag), std::string(text)};
    const std::lock_guard lock(journal().mutex);
    if (level >= journal().threshold) {
        std::fprintf(stderr, "%s%s%s\n", line.tag.c_str(), tag.empty() ? "" : ": ", line.text.c_str());
    }
    if (journal().listener) journal().listener(line);
}

void Log::badFile(std::string_view path, std::string_view reason) {
    if (isFirstReport(path)) error("%s: %s", path, reason);
}

void Log::setThreshold(Level level) {
    const std::lock_guard lock(journal().mutex);
    journal().threshold = level;
}

void Log::setListener(std::function<void(const Line&)> listener) {
    const std::lock_guard lock(journal().mutex);
    journal().listener = std::move(listener);
    journal().reportedFiles.clear();
}

bool verify(bool holds, std::string_view message, const char* function, const char* file, int line) {
    if (!holds) {
        const std::string_view path = file;
        // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, which keeps the whole
        // path.
        const std::string_view name = path.substr(path.rfind('/') + 1);
        Log::error("Assert failed: %s", message);
        Log::write(Log::Level::Info, "assert", formatted("%s function:%s line:%d", name, function, line));
    }
    return holds;
}

}  // namespace pearl
