#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pearl {

/// What a tool's logic works on, and with what. Each logic says how it reads `boneName` and `targetPath`.
struct ToolBean {
    /// The armature that the scene's tools work on.
    Weak<Node> target{};
    std::string boneName{};
    std::string brushPath{};
    std::string targetPath{};
    std::string particle{};
    std::string soundLoop{};
    std::string soundClick{};
};

}  // namespace pearl
