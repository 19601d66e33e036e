#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pearl {

/// Sparkles, bubbles and confetti, as a property list describes them (docs/assets.md). It emits from the moment it
/// is on stage, and emits nothing while it is hidden.
class ParticleSystem final : public Node {
public:
    /// Null, and logged, when the file or its picture is missing or damaged.
    static ParticleSystem* create(const std::string& path);

    /// Whether it leaves its parent when its duration is over and its last particle has gone.
    void setRemovesWhenFinished(bool removes);
    int getParticleCount() const;
};

}  // namespace pearl
