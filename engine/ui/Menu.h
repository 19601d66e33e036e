#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace pearl {

class Label;
class Touch;

/// Labels to tap.
class Menu final : public Layer {
public:
    static Menu* create() { return make<Menu>(); }

    Menu();

    /// Adds the label as a child; place and tag it as any other. A tap on it calls `chosen` with it.
    void addItem(Label* label, std::function<void(Node* item)> chosen);

private:
    struct Item {
        Weak<Node> label;
        std::function<void(Node*)> chosen;
    };

    const Item* itemUnder(const Touch* touch) const;

    std::vector<Item> items_;
};

}  // namespace pearl
