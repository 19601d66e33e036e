/*
 * Puts one hidden selection sprite in the middle of each item, and the child tag check keeps an
 * item from getting a second one.
 */
#include "Classes/myComponent/CircularAdapter.h"

#include "engine/scene/Sprite.h"

namespace pearl {

void CircularAdapter::itemView(Node* item, long) {
    if (type_ == "deco2" || type_ == "pendant" || type_ == "chain" || item->getChildByTag(kSelectionTag)) return;
    Sprite* mark = Sprite::createOrEmpty("content/select_state.png");
    mark->setPosition(item->getContentSize().center());
    mark->hide();
    item->addChild(mark, 1, kSelectionTag);
}

}  // namespace pearl
