#pragma once

#include <string>

/// Dressing a figure. Each of these skips a bone that is null or shows nothing.
namespace pearl {

class Bone;

/// Both go by opacity, so the bone keeps its display and that display its place.
void showBone(Bone* bone);
void hideBone(Bone* bone);

/// Whether it shows a skin whose picture could be loaded.
bool hasPicture(const Bone* bone);
/// Gives the skin that the bone shows another picture. False, and no change, without a skin or the picture.
bool setBonePicture(Bone* bone, const std::string& path);

}  // namespace pearl
