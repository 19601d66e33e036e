#pragma once

#include <string>

namespace pearl {

/// Shows a few words over every scene for a moment, in the place of any earlier ones. It takes no touch.
void showToast(const std::string& text);

}  // namespace pearl
