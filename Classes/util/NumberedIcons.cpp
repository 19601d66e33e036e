/*
 * Loads the numbered pictures of a folder, with the file count as the highest number to try.
 */
#include "Classes/util/NumberedIcons.h"

#include "Classes/util/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace pearl {

std::vector<Ref<Node>> loadNumberedIcons(const std::string& folder, std::string_view countLog) {
    const int count = FileUtility::getImgFileCount(folder);
    Log::debug(countLog, count);
    std::vector<Ref<Node>> icons;
    // The files have to be numbered without gaps: with 1, 2 and 4 the count is 3, and 4 is never
    // tried.
    for (int number = 1; number <= count; ++number) {
        Sprite* icon = Sprite::create(formatted("%s/%d.png", folder, number));
        if (!icon) continue;
        icon->setTag(number);
        icons.push_back(icon);
    }
    return icons;
}

}  // namespace pearl
