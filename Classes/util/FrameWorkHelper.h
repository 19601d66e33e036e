#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pearl {

/// Cuts the cells of tables into their parts.
class FrameWorkHelper final {
public:
    FrameWorkHelper() = delete;

    /// Appends the pieces, empty ones included.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& out);
    /// Appends the pieces of a list such as "{1,2,3}"; false, with nothing appended, when there is no such list.
    static bool splitWithForm(std::string_view text, std::vector<std::string>& out);
};

}  // namespace pearl
