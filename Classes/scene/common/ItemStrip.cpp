/*
 * Builds the paths of numbered items, fills a strip with their icons and turns a strip index back
 * into an item number through the icon's tag.
 */
#include "Classes/scene/common/ItemStrip.h"

#include <algorithm>

#include "Classes/util/NumberedIcons.h"
#include "engine/core/Format.h"

namespace pearl {

NodeList loadItemIcons(const std::string& root, const std::string& kind) {
    return loadNumberedIcons(formatted("%s/%s/icon", root, kind));
}

std::string itemPicture(const std::string& root, const std::string& kind, long number) {
    return formatted("%s/%s/%ld.png", root, kind, number);
}

void showItems(CircularAdapter* adapter, const std::string& kind, const NodeList& icons) {
    adapter->setType(kind);
    adapter->setDatas(icons);
}

long itemNumberAt(const ItemList* list, long index) {
    const Node* item = list->getItemNode(index);
    // A negative tag also counts as no item, so callers need to test only for 0.
    return item ? std::max(item->getTag(), 0) : 0;
}

}  // namespace pearl
