/*
 * Holds the functions of this front that do more than pass a call on.
 */
#include "Classes/hostbridge/QXSystemFunction.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace pearl {

void QXSystemFunction::showGlimwire(GlimwireMode) {
    JNIHelper::logProgress(__PRETTY_FUNCTION__);
    host().doGlimwire();
}

void QXSystemFunction::saveToAlbum(const Image* image, const std::function<void(bool saved)>& done,
                                   const std::string& folder) {
    // The name is the wall clock in milliseconds: 5000 gives 5000.jpg.
    saveToHostAlbum(host(), image, folder, formatted("%ld.jpg", Clock::get().wallMilliseconds()), done);
}

}  // namespace pearl
