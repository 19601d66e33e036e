/*
 * Turns a skeleton file into one `Skeleton` that is constant once read. Bones are read in the
 * file's order, each checked against those before it, and the movements follow when all the bone
 * names are known. Since a parent must be an earlier bone, chains cannot form a loop.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/animation/Document.h"

namespace pearl {
namespace {

constexpr int kMaxDepth = 64;

BonePose readPose(const Field& field) {
    const float turn = toRadians(field["rotation"].number());
    // One angle fills both axes: 180 degrees give about (3.14, -3.14). Bones and skins turn only
    // `skew.x` back into degrees.
    return {.position = field["at"].point(), .scale = field["scale"].scale(), .skew = {turn, -turn}};
}

SkinData readSkin(const Field& field) {
    if (field.isText()) return {.picture = field.text()};
    return {.picture = field["picture"].required().text(),
            .pose = readPose(field),
            .anchor = field["anchor"].point(kMiddle)};
}

/// Refuses a chain of bones that is absurdly long, or whose scales multiply out of all measure.
void checkAncestry(const Field& field, const BoneData& bone, const std::vector<BoneData>& earlier) {
    float scale = 1;
    int depth = 0;
    // Walks from the bone up to its root, taking the larger axis of each scale. Scales of 10, 10
    // and 5 make 500, and the product is tested at each link, so a small scale higher up does not
    // excuse a large one below. A chain of 64 bones passes, a 65th is refused.
    for (const BoneData* link = &bone; link; link = link->parent ? &earlier[*link->parent] : nullptr) {
        scale *= std::max(std::abs(link->rest.scale.x), std::abs(link->rest.scale.y));
        if (++depth > kMaxDepth) field.reject("is nested too deeply");
        if (scale > Field::kMaxScale) field.reject("is scaled too much");
    }
}

BoneData readBone(const Field& field, const std::vector<BoneData>& earlier) {
    BoneData bone{.name = field["name"].required().text(),
                  .rest = readPose(field),
                  .z = field["z"].integer(),
                  .opacity = field["opacity"].opacity(),
                  .display = field["display"].integer(0, Bone::kNoDisplay)};
    // Parents are found by name, so a second bone of the same name could never be reached as one.
    if (std::ranges::count(earlier, bone.name, &BoneData::name) > 0) field["name"].reject("is used twice");
    if (const Field parent = field["parent"]; parent.exists()) {
        const auto found = std::ranges::find(earlier, parent.text(), &BoneData::name);
        if (found == earlier.end()) parent.reject("is not an earlier bone");
        // Kept as a number because the vector of bones still grows, which may move its elements
        // and leave a pointer dangling.
        bone.parent = found - earlier.begin();
    }
    checkAncestry(field, bone, earlier);
    for (const Field& display : field["displays"].items()) bone.skins.push_back(readSkin(display));
    return bone;
}

}  // namespace

std::shared_ptr<const Skeleton> Skeleton::read(const std::string& path, std::string_view bytes) {
    auto skeleton = std::make_shared<Skeleton>();
    const bool whole = readDocument(path, bytes, [&](const Field& root) {
        skeleton->name = root["name"].required().text();
        std::vector<std::string> names;
        for (const Field& field : root["bones"].required().items()) {
            skeleton->bones.push_back(readBone(field, skeleton->bones));
            names.push_back(skeleton->bones.back().name);
        }
        skeleton->movements = readClips(root["movements"], names);
    });
    return whole ? skeleton : nullptr;
}

}  // namespace pearl
