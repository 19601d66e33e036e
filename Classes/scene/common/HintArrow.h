#pragma once

#include "engine/core/Geometry.h"

namespace pearl {

class Sprite;

inline constexpr const char* kHintArrowPicture = "arrows.png";

/// An arrow that fades in and out for ever. Unturned, it points up. Never null.
Sprite* createBlinkingArrow(Vec2 position, float rotation, int firstOpacity);

}  // namespace pearl
