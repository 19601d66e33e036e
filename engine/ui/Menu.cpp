/*
 * Turns a tap on one of the menu's labels into a call of that item's function. A touch is claimed
 * only if it begins on an item, and the item is looked up again at the end. A finger that slides
 * from one label to another therefore chooses the second, and one that slides off chooses nothing.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Callback.h"
#include "engine/input/Events.h"
#include "engine/scene/Label.h"

namespace pearl {

Menu::Menu() {
    Events::get().onTouch(this, {.oneAtATime = true,
                                 .began = [this](Touch* touch) { return itemUnder(touch) != nullptr; },
                                 .ended =
                                     [this](Touch* touch) {
                                         if (const Item* item = itemUnder(touch)) {
                                             callIfSet(item->chosen, item->label.get());
                                         }
                                     },
                                 .cancelled = [](Touch*) {}});
}

void Menu::addItem(Label* label, std::function<void(Node* item)> chosen) {
    addChild(label);
    items_.push_back({label, std::move(chosen)});
}

// Where labels overlap, the item added first wins.
const Menu::Item* Menu::itemUnder(const Touch* touch) const {
    for (const Item& item : items_) {
        const Node* label = item.label;
        // Items are never erased, so a label that is gone, has another parent or is hidden must be
        // passed over here.
        if (!label || label->getParent() != this || !label->isVisibleWithAncestors()) continue;
        if (label->getContentRect().contains(label->toLocal(touch->getLocation()))) return &item;
    }
    return nullptr;
}

}  // namespace pearl
