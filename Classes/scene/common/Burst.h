#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace pearl {

class Node;

/// Sets off the particles of that file on `parent`; they leave it when they are spent. A bad file shows nothing.
void addBurst(Node* parent, const std::string& file, Vec2 position, int z = 0);

}  // namespace pearl
