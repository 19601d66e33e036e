#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace pearl {

/// The stock vertex shader. It hands on `varying vec2 uv` (0 to 1 from the picture's top left) and `varying vec4 tint`
/// (colour and opacity, premultiplied). A fragment shader finds the sprite's picture in `uniform sampler2D picture`.
extern const char* const kSpriteVertexShader;

/// A GLSL ES program with its own uniform values, which start at zero.
class ShaderProgram final : public Object {
public:
    /// A `Color` arrives as a vec4 from 0 to 1. A texture is not kept alive: once gone, it reads as opaque black.
    using Value = std::variant<int, float, Vec2, Color, Weak<Texture>>;

    /// What GL builds of the sources, which the programs made from the same ones share.
    struct Linked;

    /// Null, and logged, when the sources do not build. Software GL compiles each program that it is given, so programs
    /// made from the same sources are built once.
    static ShaderProgram* create(std::string_view vertexSource, std::string_view fragmentSource);

    explicit ShaderProgram(std::shared_ptr<Linked> linked);
    ~ShaderProgram() override;

    /// Holds for what is drawn from now on. A name that the shaders do not use is ignored.
    void setUniform(std::string_view name, Value value);

private:
    friend class FrameKeeper;
    friend class Renderer;

    struct Uniform {
        int location;
        Value value;
        bool changed;
        /// Of the picture that the value names, when the revision was last asked for; 0 for none.
        std::uint64_t pictureRevision = 0;
    };

    /// Where the stock vertex shader takes its inputs.
    enum Attribute { kPosition, kUv, kTint };

    void use(Size drawn, bool topDown);
    /// Changes whenever what the program draws may change: its values, or the pictures that they name, which may also
    /// go. No other program has had it, also when one is made where another lay.
    std::uint64_t getRevision();

    std::shared_ptr<Linked> linked_;
    int projection_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
    std::uint64_t revision_;
    /// The last frame whose screen passes drew through it.
    std::uint64_t shownInFrame_ = 0;
};

/// Programs kept under a name.
class ProgramCache final {
public:
    static ProgramCache& get();

    /// Replaces a program of the same name.
    void add(const std::string& name, ShaderProgram* program) { programs_[name] = program; }
    void remove(const std::string& name) { programs_.erase(name); }
    ShaderProgram* find(const std::string& name) const;
    void clear() { programs_.clear(); }

private:
    std::map<std::string, Ref<ShaderProgram>> programs_;
};

}  // namespace pearl
