/*
 * Keeps one choice for each category and shows it by a mark on the item. Marks are added hidden,
 * and setChoose turns on one at most.
 */
#include "Classes/codebase/module/makeup/ChoiceAdapter.h"

#include "engine/scene/Sprite.h"

namespace pearl {

void ChoiceAdapter::setData(const NodeList& items, const std::string& category) {
    category_ = category;
    setDatas(items);
    // An earlier choice stays, as try_emplace leaves an existing entry alone.
    if (!chooseImage_.empty()) chosen_.try_emplace(category, 1);
}

void ChoiceAdapter::setChoose(long index) {
    if (chooseImage_.empty()) return;
    chosen_[category_] = index;
    long number = 0;
    // Positions count from 1: index 3 shows the third item's mark and hides the others.
    for (const Node* item : getItems()) {
        ++number;
        if (Node* mark = item->getChildByTag(kMarkTag)) mark->setVisible(number == index);
    }
}

void ChoiceAdapter::defaultChoose() {
    if (const auto choice = chosen_.find(category_); choice != chosen_.end()) setChoose(choice->second);
}

void ChoiceAdapter::itemView(Node* item, long) {
    // An item that comes round again keeps its first mark.
    if (chooseImage_.empty() || item->getChildByTag(kMarkTag)) return;
    Sprite* mark = Sprite::createOrEmpty(chooseImage_);
    mark->setPosition(item->getContentSize().center());
    mark->hide();
    item->addChild(mark, -1, kMarkTag);
}

}  // namespace pearl
