#pragma once

#include <string>
#include <vector>

/// The scenes' sounds. Those that a quick child would set off over and over are dropped until the scene has had a rest.
namespace pearl {

class Node;

inline constexpr float kPraiseRest = 4;

/// Always plays.
void playSound(const std::string& path);
/// One of the lines, at random.
void playPraise(Node* scene, const std::vector<std::string>& lines, float restSeconds = kPraiseRest);
/// The whirr of a moving strip, at most once a second.
void playScrollSound(Node* scene);

}  // namespace pearl
