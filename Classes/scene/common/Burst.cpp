/*
 * Starts a particle effect that removes itself when finished, and leaves the parent unchanged if
 * none is created.
 */
#include "Classes/scene/common/Burst.h"

#include "engine/scene/ParticleSystem.h"

namespace pearl {

void addBurst(Node* parent, const std::string& file, Vec2 position, int z) {
    auto* burst = ParticleSystem::create(file);
    if (!burst) return;
    burst->setRemovesWhenFinished(true);
    burst->setPosition(position);
    parent->addChild(burst, z);
}

}  // namespace pearl
