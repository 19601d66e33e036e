#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace pearl {

/// Sparkles, bubbles and confetti, as a property list describes them (docs/assets.md). It emits from the moment it
/// is on stage, and emits nothing while it is hidden.
class ParticleSystem final : public Node {
public:
    /// Null, and logged, when the file or its picture is missing or damaged.
    static ParticleSystem* create(const std::string& path);
    /// The same from a file's content; `path` is for the log.
    static ParticleSystem* read(const std::string& path, std::string_view bytes);

    ParticleSystem(ParticleRecipe recipe, Texture* texture);

    /// Whether it leaves its parent when its duration is over and its last particle has gone.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        /// Where in the world the emitter was; `offset` is from there, in the emitter's units.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float life;
        float startSize;
        float spin;
        Color color;
        float age = 0;
    };

    void draw(const DrawState& state) override;
    void advance(float seconds);
    void moveParticles(float seconds);
    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    /// From 0 up to, but never, 1.
    float chance();
    float vary(float value, float variance) { return value + variance * (2 * chance() - 1); }

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    /// A generator of its own, so that sparkles never disturb the game's random numbers.
    std::uint64_t dice_;
    float elapsed_ = 0;
    /// Particles that are due, with the fraction left over from the last frame.
    float due_;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

}  // namespace pearl
