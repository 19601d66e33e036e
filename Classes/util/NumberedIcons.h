#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace pearl {

/// Sprites of `folder`/1.png, 2.png and so on, as many as the folder has files, each tagged with its number. One that
/// cannot be loaded is left out, so go by the tag and not by the place in the list. `countLog` logs the number of
/// files.
std::vector<Ref<Node>> loadNumberedIcons(const std::string& folder, std::string_view countLog = "==== Count = %d ====");

}  // namespace pearl
