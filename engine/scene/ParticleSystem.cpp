/*
 * Runs one particle emitter from a recipe. The constructor schedules `advance`, which each frame
 * ages and moves the living particles, then emits new ones, and at last may take the node off its
 * parent; `draw` makes one quad of each particle. A particle remembers its birthplace in the world
 * and its offset in the emitter's units, so it stays behind when the emitter moves on. Creation
 * yields null unless both the recipe and its picture load.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr float kFadingShare = 1.0f / 3;
// `draw` divides the age by the life, so a life may not be 0, which the recipe and its variance
// both allow.
constexpr float kShortestLife = 0.01f;

std::uint64_t newSeed() {
    // Systems made in the same instant must still differ.
    static std::uint64_t made = 0;
    return static_cast<std::uint64_t>(Clock::get().wallMicroseconds()) + ++made * 0x9e3779b97f4a7c15;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
    const auto bytes = Files::get().read(path);
    if (!bytes) Log::badFile(path, "the particle file cannot be read");
    return bytes ? read(path, *bytes) : nullptr;
}

ParticleSystem* ParticleSystem::read(const std::string& path, std::string_view bytes) {
    auto recipe = ParticleRecipe::read(path, bytes);
    Texture* texture = recipe ? TextureCache::get().load(recipe->picture) : nullptr;
    return texture ? make<ParticleSystem>(std::move(*recipe), texture) : nullptr;
}

// `due_` starts with the burst, so the first `emit` releases it at once. It reads the member
// `recipe_`, which is declared first and thus already filled; the parameter has been moved from by
// then.
ParticleSystem::ParticleSystem(ParticleRecipe recipe, Texture* texture)
    : recipe_(std::move(recipe)), texture_(texture), dice_(newSeed()), due_(recipe_.burst) {
    scheduleEveryFrame("particles", [this](float seconds) { advance(seconds); });
}

void ParticleSystem::advance(float seconds) {
    // Moving comes before emitting, so that new particles are first drawn at age 0, where they
    // were born.
    moveParticles(seconds);
    if (emitting_) {
        const bool endless = recipe_.duration < 0;
        // The last step is cut to the time that is left: with a duration of 1, 0.95 elapsed and a
        // frame of 0.1, it emits for 0.05. A duration of 0 still gets one call, which releases the
        // burst. While hidden, the time runs on but nothing falls due.
        if (isVisibleWithAncestors()) emit(endless ? seconds : std::min(seconds, recipe_.duration - elapsed_));
        elapsed_ += seconds;
        emitting_ = endless || elapsed_ < recipe_.duration;
    }
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::moveParticles(float seconds) {
    const Vec2 fall = Vec2{recipe_.gravityX, recipe_.gravityY} * seconds;
    // `drag` is the share of speed lost in a second, whatever the frame rate: at 0.5, one step of
    // a second keeps 0.5, and two half steps keep 0.707 each, again 0.5.
    const float speedKept = std::pow(1 - recipe_.drag, seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + fall;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
    // The fraction is carried over, so low rates work: 50 a second at 60 frames makes 0.83 due,
    // which emits none, then 1.67, which emits one and leaves 0.67.
    due_ += recipe_.rate * seconds;
    const float whole = std::floor(due_);
    due_ -= whole;
    // Particles beyond the limit are dropped, not postponed, since `due_` has already given up the
    // whole part.
    const int count = static_cast<int>(std::min<float>(whole, ParticleRecipe::kMaxParticles - getParticleCount()));
    const Vec2 birthplace = toWorld({});
    for (int i = 0; i < count; ++i) particles_.push_back(newParticle(birthplace));
}

// The colour index stays in range because `chance` is below 1 and the list is not empty: with 3
// colours, 0.99 gives 2.97 and so index 2.
ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const float angle = toRadians(vary(recipe_.angle, recipe_.angleVariance));
    return {.birthplace = birthplace,
            .offset = {vary(0, recipe_.spreadX), vary(0, recipe_.spreadY)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(recipe_.speed, recipe_.speedVariance),
            .life = std::max(vary(recipe_.life, recipe_.lifeVariance), kShortestLife),
            .startSize = std::max(vary(recipe_.startSize, recipe_.sizeVariance), 0.0f),
            .spin = vary(recipe_.spin, recipe_.spinVariance),
            .color = recipe_.colors[static_cast<std::size_t>(double{chance()} * recipe_.colors.size())]};
}

float ParticleSystem::chance() {
    // A linear congruential generator, of which only the top bits are good.
    constexpr int kBits = 24;
    dice_ = dice_ * 6364136223846793005 + 1442695040888963407;
    // A float holds 24 bits exactly, so the largest result is not rounded up to 1.
    return static_cast<float>(dice_ >> (64 - kBits)) / (1 << kBits);
}

void ParticleSystem::draw(const DrawState& state) {
    // `state.transform` starts from the emitter's present place, so birthplaces are first brought
    // back into its coordinates. If a plain emitter has moved 10 to the right, an older birthplace
    // lies at -10.
    const AffineTransform worldToLocal = getNodeToWorldTransform().inverse();
    const Size picture = texture_->getSize();
    const float opacity = static_cast<float>(tintFor(state).a) / kOpaque;
    Quad quad{.area = Rect::around({}, picture),
              .texture = texture_,
              .blend = recipe_.additive ? kBlendAdditive : kBlendPremultiplied};
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const float endSize = recipe_.endSize < 0 ? particle.startSize : recipe_.endSize;
        // Sizes are widths: a size of 32 with a picture 64 wide scales by 0.5, and the height
        // follows.
        const float scale = std::lerp(particle.startSize, endSize, lived) / picture.width;
        const float turn = particle.spin * particle.age;
        const Vec2 position = worldToLocal.apply(particle.birthplace) + particle.offset;
        quad.transform = state.transform * AffineTransform::placing(position, {turn, turn}, {scale, scale});
        quad.tint = particle.color;
        // Full until two thirds of the life are over, then falling to 0: at 0.9 lived, 0.1 / (1/3)
        // leaves 0.3 of the opacity.
        quad.tint.a =
            static_cast<std::uint8_t>(particle.color.a * opacity * std::min((1 - lived) / kFadingShare, 1.0f));
        Renderer::get().draw(quad);
    }
}

}  // namespace pearl
