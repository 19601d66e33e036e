#pragma once

#include "Classes/codebase/component/gridview/GridView.h"
#include "Classes/codebase/component/gridview/ItemAdapter.h"

namespace pearl {

/// The adapter of a grid. It dims the item under the finger.
class Adapter : public ItemAdapter {
public:
    explicit Adapter(GridView* grid) : ItemAdapter(grid) {}

    void itemDown(Node* item) override { item->setOpacity(kPressedOpacity); }
    void itemUp(Node* item) override { item->setOpacity(kOpaque); }
    void itemCancel(Node* item) override { item->setOpacity(kOpaque); }

private:
    static constexpr int kPressedOpacity = 150;
};

}  // namespace pearl
