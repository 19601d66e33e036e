/*
 * Keeps parsed layout files by path, so that the reading can be done on another thread before a
 * layout is wanted. `open` waits for a prepared path to finish, and reads any other file on the
 * calling thread without keeping it.
 */
#include "engine/ui/LayoutLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Document.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

LayoutLibrary::Document readFile(const std::string& path) {
    const auto bytes = Files::get().read(path);
    if (!bytes) Log::badFile(path, "the layout cannot be read");
    return bytes ? parseDocument(path, *bytes) : nullptr;
}

}  // namespace

LayoutLibrary& LayoutLibrary::get() {
    static LayoutLibrary library;
    return library;
}

void LayoutLibrary::prepare(const std::string& path) {
    if (prepared_.contains(path)) return;
    prepared_[path] =
        std::async(std::launch::async, [path] { return orOnThrow(path, Document(), [&] { return readFile(path); }); });
}

// The last hold on a `std::async` result waits for its thread, so this blocks until reads that are
// still running have ended.
void LayoutLibrary::releasePrepared() {
    prepared_.clear();
}

LayoutLibrary::Document LayoutLibrary::open(const std::string& path) {
    if (loadListener_) loadListener_(path);
    const auto prepared = prepared_.find(path);
    // A shared future can be read repeatedly, so each call gets the same document, or the same
    // null after a failed read.
    return prepared == prepared_.end() ? readFile(path) : prepared->second.get();
}

}  // namespace pearl
