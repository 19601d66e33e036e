#pragma once

#include <string>
#include <vector>

/// Sounds that a quick child would set off over and over. Each is dropped until its scene has had a rest from it.
namespace pearl {

class Node;

inline constexpr float kPraiseRest = 4;

/// One of the lines, at random.
void playPraise(Node* scene, const std::vector<std::string>& lines, float restSeconds = kPraiseRest);
/// The whirr of a moving strip, at most once a second.
void playScrollSound(Node* scene);

}  // namespace pearl
