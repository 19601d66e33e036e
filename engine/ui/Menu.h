#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace pearl {

class Label;

/// Labels to tap.
class Menu final : public Layer {
public:
    static Menu* create();

    /// Adds the label as a child; place and tag it as any other. A tap on it calls `chosen` with it.
    void addItem(Label* label, std::function<void(Node* item)> chosen);
};

}  // namespace pearl
