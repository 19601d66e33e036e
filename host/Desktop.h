#pragma once

#include "engine/core/Geometry.h"

namespace pearl {

/// The connection to the player's display. It lasts as long as the process, like the GL driver that stands on it.
class Desktop final {
public:
    Desktop();

    /// False where a window would open out of everybody's sight.
    bool hasDisplay() const;
    /// `wanted`, or a smaller size of its shape if the desktop is too low for that.
    Size fitWindow(Size wanted) const;
};

}  // namespace pearl
