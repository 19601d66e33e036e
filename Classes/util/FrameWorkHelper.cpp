/*
 * Cuts text at a separator, either as it stands or after taking the list out of its braces.
 */
#include "Classes/util/FrameWorkHelper.h"

#include "engine/core/Format.h"

namespace pearl {

void FrameWorkHelper::split(std::string_view text, std::string_view separator, std::vector<std::string>& out) {
    // An empty separator would be found at 0 for ever without shortening the text.
    while (!separator.empty() && contains(text, separator)) {
        const std::size_t length = text.find(separator);
        out.emplace_back(text.substr(0, length));
        text.remove_prefix(length + separator.size());
    }
    out.emplace_back(text);
}

bool FrameWorkHelper::splitWithForm(std::string_view text, std::vector<std::string>& out) {
    const std::size_t opening = text.find('{');
    const std::size_t closing = text.find('}');
    // A missing "{" gives npos, which is greater than any closing position, so this test covers it
    // too. "x{1,2}y" has its braces at 1 and 5, which leaves "1,2".
    if (closing == std::string_view::npos || opening > closing) return false;
    const std::string_view list = text.substr(opening + 1, closing - opening - 1);
    if (list.empty() || contains(list, "{")) return false;
    split(list, ",", out);
    return true;
}

}  // namespace pearl
