#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/skeleton/Bone.h"

namespace pearl {

struct SkinData {
    std::string picture;
    BonePose pose{};
    Vec2 anchor = kMiddle;
};

struct BoneData {
    std::string name;
    /// The number of an earlier bone.
    std::optional<std::size_t> parent{};
    BonePose rest{};
    int z = 0;
    int opacity = kOpaque;
    int display = 0;
    std::vector<SkinData> skins{};
};

/// The content of a skeleton file (docs/assets.md), which all the armatures made from it share.
struct Skeleton {
    /// Null, and logged under `path`, when the bytes are damaged.
    static std::shared_ptr<const Skeleton> read(const std::string& path, std::string_view bytes);

    std::string name;
    std::vector<BoneData> bones;
    std::vector<Clip> movements;
};

}  // namespace pearl
