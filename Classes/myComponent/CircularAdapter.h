#pragma once

#include <string>

#include "Classes/codebase/component/gridview/ItemAdapter.h"
#include "Classes/myComponent/CircularScrollView.h"

namespace pearl {

/// The adapter of a strip. It gives each item a hidden mark, for the scene to show on the chosen one.
class CircularAdapter : public ItemAdapter {
public:
    /// The tag of the mark among an item's children. Items of the types "deco2", "pendant" and "chain" have none.
    static constexpr int kSelectionTag = 10;

    static CircularAdapter* create(CircularScrollView* strip) { return make<CircularAdapter>(strip); }

    explicit CircularAdapter(CircularScrollView* strip) : ItemAdapter(strip) {}

    /// What kind of items the strip shows. Set it before adding them.
    virtual const std::string& getType() const { return type_; }
    virtual void setType(const std::string& type) { type_ = type; }

    void itemView(Node* item, long index) override;

private:
    std::string type_;
};

}  // namespace pearl
