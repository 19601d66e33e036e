#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace pearl {

class Node;
class ShaderProgram;
class Sprite;

/// The odd jobs of painting: programs, the points of a stroke, and reading pixels.
class ScribbleUtil final {
public:
    static ScribbleUtil* getInstance();

    std::string createUniqueGLProgramName(const std::string& name, const void* owner) const;
    /// Builds a new program and enters it in the program cache. Null, and logged, when it does not build.
    ShaderProgram* loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                 const std::string& name) const;
    /// For every sprite from `node` down.
    void setGLProgram(Node* node, ShaderProgram* program) const;

    /// Points `step` whole pixels apart, one at least, from `from` to just short of `to`.
    std::vector<Vec2> interpolate(Vec2 from, Vec2 to, float step) const;

    /// The pixel nearest to `point`, which counts from the bottom left. An empty image is transparent.
    Color getColor(const Image& image, Vec2 point) const;
    /// The sprite as it draws itself, centred in a picture of its content size.
    Image getImage(Sprite* sprite) const;

    /// The wall clock in milliseconds, despite the name. It wraps round.
    std::int32_t getCurrentTimeByMicroseconds() const;

private:
    ScribbleUtil() = default;

    static ScribbleUtil* s_SharedUtil;
};

}  // namespace pearl
