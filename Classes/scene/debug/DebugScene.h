#pragma once

#include "engine/scene/Scene.h"

namespace pearl {

/// A developer's menu that opens any one scene directly, without the loading screen.
class DebugScene final : public Layer {
public:
    static DebugScene* create() { return makeAndInit<DebugScene>(); }
    static Scene* scene() { return Scene::create(create()); }

    bool init();
    /// Opens the scene of the row that the item is tagged with. Only the first choice counts.
    void menuCallback(Node* item);

private:
    bool chosen_ = false;
};

}  // namespace pearl
