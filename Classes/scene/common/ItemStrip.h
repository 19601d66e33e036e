#pragma once

#include <string>

#include "Classes/myComponent/CircularAdapter.h"

/// Strips of numbered items. Item 3 of the kind "bead" is `root`/bead/3.png, and its icon `root`/bead/icon/3.png.
namespace pearl {

/// The height of a strip that lies on the shared tray.
inline constexpr float kTrayStripHeight = 142;

/// The icons of that kind, each tagged with its item's number.
NodeList loadItemIcons(const std::string& root, const std::string& kind);
std::string itemPicture(const std::string& root, const std::string& kind, long number);

/// Replaces the strip's items.
void showItems(CircularAdapter* adapter, const std::string& kind, const NodeList& icons);
/// The number of the item that the list reports as `index`, whatever comes before it or was left out; 0 for none.
long itemNumberAt(const ItemList* list, long index);

}  // namespace pearl
