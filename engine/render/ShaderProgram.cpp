/*
 * Compiles and links GL programs, and keeps the uniform values of each ShaderProgram apart even
 * where several draw through one GL program. `create` looks for a living Linked with the same two
 * sources in the current context and builds one if there is none. `setUniform` stores a value on
 * the CPU side without touching GL's copy, and `use` then uploads what GL lacks. `Linked::user`
 * tells `use` whose values GL holds, so that a change of user hands over the full set. Revisions
 * let kept frames notice that a program, or a picture it samples, has changed.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/FrameNotes.h"
#include "engine/render/Renderer.h"

namespace pearl {

// The names of the attributes are those that `create` binds to fixed locations, and `use` fills
// `projection`: scale in xy, offset in zw.
const char* const kSpriteVertexShader = R"(
attribute vec2 cornerPosition;
attribute vec2 cornerUv;
attribute vec4 cornerTint;
uniform vec4 projection;
varying mediump vec2 uv;
varying lowp vec4 tint;

void main() {
    gl_Position = vec4(cornerPosition * projection.xy + projection.zw, 0.0, 1.0);
    uv = cornerUv;
    tint = cornerTint;
}
)";

namespace {

void logComplaint(GLuint name, decltype(glGetShaderInfoLog)* getLog) {
    std::array<char, 1024> complaint{};
    getLog(name, complaint.size(), nullptr, complaint.data());
    Log::error("A shader program does not build: %s", complaint.data());
}

// The length is passed because a string_view need not end in a null. Deleting the shader right
// after attaching it merely marks it: GL frees it once the program is gone.
bool attachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.empty() ? "" : source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logComplaint(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logComplaint(program, glGetProgramInfoLog);
    return linked;
}

/// Hands a uniform's value to the program in use.
struct Upload {
    GLint location;
    int textureUnit;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    // A sampler uniform takes the number of a texture unit, so the texture itself is ignored here
    // and must be bound to that unit separately.
    void operator()(const Weak<Texture>&) const { glUniform1i(location, textureUnit); }
    void operator()(Color value) const {
        glUniform4f(location, toShare(value.r), toShare(value.g), toShare(value.b), toShare(value.a));
    }
};

bool isSame(const ShaderProgram::Value& one, const ShaderProgram::Value& other) {
    if (one.index() != other.index()) return false;
    return std::visit(
        [&other]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Weak<Texture>>) {
                // Textures compare by identity. New pixels in the same texture are noticed by
                // `getRevision` instead.
                return value.get() == std::get<T>(other).get();
            } else {
                return value == std::get<T>(other);
            }
        },
        one);
}

}  // namespace

/// A linked GL program, which the programs made from the same sources in one context draw through in turn. The last
/// one to draw has its uniform values in GL; the next one hands over all of its own, and zero for those that only
/// others have set, as a program of its own would start with.
struct ShaderProgram::Linked {
    Linked(GLuint program, int made) : name(program), context(made) {}
    Linked(const Linked&) = delete;
    Linked& operator=(const Linked&) = delete;
    ~Linked() {
        // After the context has changed, the same number may name another program there, so it is
        // left alone.
        if (context == Renderer::get().getContext()) glDeleteProgram(name);
    }

    const GLuint name;
    const int context;
    // Compared by address and never followed. The destructor of ShaderProgram clears it, or a new
    // program at the same address would pass for the old one and skip its uploads.
    const ShaderProgram* user = nullptr;
    /// Each uniform that any of them has set, with a zero of its kind.
    std::map<std::string, Uniform, std::less<>> uniforms;
};

namespace {

using Sources = std::pair<std::string, std::string>;

// Holds weak pointers, so a GL program lives as long as the ShaderPrograms that share it. The map
// is never destroyed, which keeps it usable during static destruction.
std::map<Sources, std::weak_ptr<ShaderProgram::Linked>>& linkedPrograms() {
    static auto& programs = *new std::map<Sources, std::weak_ptr<ShaderProgram::Linked>>;
    return programs;
}

ShaderProgram::Value zeroLike(const ShaderProgram::Value& value) {
    return std::visit([](const auto& kind) { return ShaderProgram::Value(std::decay_t<decltype(kind)>{}); }, value);
}

}  // namespace

ShaderProgram* ShaderProgram::create(std::string_view vertexSource, std::string_view fragmentSource) {
    auto& programs = linkedPrograms();
    std::erase_if(programs, [](const auto& entry) { return entry.second.expired(); });
    Sources sources{vertexSource, fragmentSource};
    // The lookup adds an empty entry for new sources. It is filled on success below and erased on
    // failure.
    if (const std::shared_ptr<Linked> linked = programs[sources].lock()) {
        if (linked->context == Renderer::get().getContext()) return make<ShaderProgram>(linked);
    }

    const GLuint program = glCreateProgram();
    // Locations bound here take effect at linking, so this has to come before `link`.
    glBindAttribLocation(program, kPosition, "cornerPosition");
    glBindAttribLocation(program, kUv, "cornerUv");
    glBindAttribLocation(program, kTint, "cornerTint");
    if (attachShader(program, GL_VERTEX_SHADER, vertexSource) &&
        attachShader(program, GL_FRAGMENT_SHADER, fragmentSource) && link(program)) {
        auto linked = std::make_shared<Linked>(program, Renderer::get().getContext());
        programs[std::move(sources)] = linked;
        return make<ShaderProgram>(std::move(linked));
    }
    programs.erase(sources);
    glDeleteProgram(program);
    return nullptr;
}

ShaderProgram::ShaderProgram(std::shared_ptr<Linked> linked)
    : linked_(std::move(linked)),
      projection_(glGetUniformLocation(linked_->name, "projection")),
      revision_(FrameNotes::nextRevision()) {}

ShaderProgram::~ShaderProgram() {
    if (linked_->user == this) linked_->user = nullptr;
}

// The queued quads were given under the old value, so they are flushed before anything changes.
void ShaderProgram::setUniform(std::string_view name, Value value) {
    Renderer::get().flush();
    auto place = uniforms_.find(name);
    if (place == uniforms_.end()) {
        const std::string key(name);
        const GLint location = glGetUniformLocation(linked_->name, key.c_str());
        // The first program to set a name leaves a zero of that kind for the others. A location of
        // -1, for a name the shader does not use, is kept too, which spares asking GL again.
        linked_->uniforms.try_emplace(key, Uniform{location, zeroLike(value), false});
        place = uniforms_.emplace(key, Uniform{location, {}, false}).first;
    }
    if (isSame(place->second.value, value)) return;
    // Has to come before the new value is stored: a frame being put off that shows this program is
    // drawn now, still with the old value.
    FrameNotes::changing(shownInFrame_);
    revision_ = FrameNotes::nextRevision();
    place->second.value = std::move(value);
    place->second.changed = true;
}

// Setting a uniform renews the revision at once, but a sampled texture can change by itself, so
// that is checked here. If a texture was last seen at revision 7 and is now at 9, the program gets
// a new revision, and the next call finds 9 again and keeps it. A texture that is gone counts as
// 0.
std::uint64_t ShaderProgram::getRevision() {
    for (auto& [name, uniform] : uniforms_) {
        const auto* texture = std::get_if<Weak<Texture>>(&uniform.value);
        if (!texture) continue;
        const std::uint64_t picture = *texture ? (*texture)->revision_ : 0;
        if (std::exchange(uniform.pictureRevision, picture) != picture) revision_ = FrameNotes::nextRevision();
    }
    return revision_;
}

void ShaderProgram::use(Size drawn, bool topDown) {
    glUseProgram(linked_->name);
    const float up = topDown ? -1 : 1;
    // Maps 0 to the drawn size onto GL's -1 to 1. With a height of 600 and `topDown`, y is scaled
    // by -2/600 and shifted by 1, so 0 lands at 1, the top, and 600 at -1. Without it, 0 lands at
    // -1.
    glUniform4f(projection_, 2 / drawn.width, up * 2 / drawn.height, -1, -up);

    const bool handedOver = std::exchange(linked_->user, this) != this;
    if (handedOver) {
        for (const auto& [name, zero] : linked_->uniforms) {
            // Uniforms that other users have set and this one has not would otherwise keep their
            // values. A sampler goes back to unit 0.
            if (zero.location >= 0 && !uniforms_.contains(name)) std::visit(Upload{zero.location, 0}, zero.value);
        }
    }
    // Unit 0 has the sprite's own picture.
    int unit = 0;
    for (auto& [name, uniform] : uniforms_) {
        if (uniform.location < 0) continue;
        const auto* texture = std::get_if<Weak<Texture>>(&uniform.value);
        if (texture && *texture) {
            (*texture)->bind(++unit);
        } else if (texture) {
            // A missing texture still takes up a unit, and unbinding there keeps the sampler from
            // reading what an earlier draw left bound.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        const bool changed = std::exchange(uniform.changed, false);
        // Samplers are uploaded each time, as their units are counted afresh: two textures get
        // units 1 and 2, and one set later may shift them. Other values are skipped while GL still
        // has them.
        if (changed || handedOver || texture) std::visit(Upload{uniform.location, unit}, uniform.value);
    }
}

ProgramCache& ProgramCache::get() {
    static auto& instance = *new ProgramCache;
    return instance;
}

// Gives null for an unknown name. The cache keeps its own hold on the program returned.
ShaderProgram* ProgramCache::find(const std::string& name) const {
    const auto place = programs_.find(name);
    return place == programs_.end() ? nullptr : place->second.get();
}

}  // namespace pearl
