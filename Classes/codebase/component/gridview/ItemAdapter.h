#pragma once

#include "Classes/codebase/component/gridview/ItemList.h"

namespace pearl {

/// The data side of a list: it hands the items over, and decorates them through hooks. Indices count from 1.
class ItemAdapter : public Object {
public:
    /// Replaces all items. Null is left out, which renumbers the rest: make items with `Sprite::createOrEmpty`.
    virtual void setDatas(const NodeList& items);
    virtual void addDatas(const NodeList& items);
    virtual void addData(Node* item);
    /// Calls `itemRefresh` for every item.
    virtual void refresh();
    virtual long getCount() const { return std::ssize(items_); }
    virtual bool isEmpty() const { return items_.empty(); }
    const NodeList& getItems() const { return items_; }

    /// A finger has come down on the item, has tapped it, or has turned out not to.
    virtual void itemDown(Node* /*item*/) {}
    virtual void itemUp(Node* /*item*/) {}
    virtual void itemCancel(Node* /*item*/) {}
    /// Decorates an item that is about to join the list.
    virtual void itemView(Node* /*item*/, long /*index*/) {}
    virtual void itemRefresh(Node* /*item*/, long /*index*/) {}

protected:
    /// Becomes the list's adapter, and so lives as long as the list does.
    explicit ItemAdapter(ItemList* list);

private:
    void append(Node* item);

    Weak<ItemList> list_;
    NodeList items_;
};

}  // namespace pearl
