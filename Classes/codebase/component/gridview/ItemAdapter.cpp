/*
 * Keeps its own list of items in step with the view. New items pass through `append`, which
 * numbers and decorates them before the list gets them. The list owns the adapter, while the
 * adapter refers back weakly, so the two form no ownership cycle.
 */
#include "Classes/codebase/component/gridview/ItemAdapter.h"

namespace pearl {

ItemAdapter::ItemAdapter(ItemList* list) : list_(list) {
    if (list) list->setAdapter(this);
}

void ItemAdapter::setDatas(const NodeList& items) {
    // A copy, since they may be the very ones that are about to be removed.
    const NodeList incoming(items.begin(), items.end());
    for (Node* item : std::exchange(items_, {})) {
        if (list_) list_->removeItem(item);
    }
    for (Node* item : incoming) append(item);
}

void ItemAdapter::addDatas(const NodeList& items) {
    // Appending grows `items_`, which would upset a loop over it if the caller passed
    // `getItems()`.
    for (Node* item : NodeList(items)) append(item);
}

void ItemAdapter::addData(Node* item) {
    append(item);
}

void ItemAdapter::refresh() {
    long index = 0;
    // Works on a copy, so a hook may change the items.
    for (Node* item : NodeList(items_)) itemRefresh(item, ++index);
}

void ItemAdapter::append(Node* item) {
    if (!item) return;
    items_.emplace_back(item);
    itemView(item, std::ssize(items_));
    if (list_) list_->addItem(item);
}

}  // namespace pearl
