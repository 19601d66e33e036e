#pragma once

#include <string>

#include "engine/skeleton/Armature.h"

namespace pearl {

/// The armature of that name from that file. Never null: when it cannot be loaded it is an empty one, whose movements
/// complete at once, so that the scene goes on.
Armature* loadFigure(const std::string& file, const std::string& name);

}  // namespace pearl
