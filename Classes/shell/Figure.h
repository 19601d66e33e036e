#pragma once

#include <string>

#include "Classes/util/UtilSet.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

/// The armature of that name from that file. Never null: when it cannot be loaded it is an empty one, whose movements
/// complete at once, so that the scene goes on.
inline Armature* loadFigure(const std::string& file, const std::string& name) {
    return UtilSet::createArmature(file, name);
}

}  // namespace pearl
