#pragma once

#include "Classes/scene/designer/DesignerLayer.h"

namespace pearl {

/// The earring decoration designer. It saves into the folder "earingDIY".
class DIYEaringLayer final : public DesignerLayer {
public:
    static DIYEaringLayer* create() { return makeAndInit<DIYEaringLayer>(); }
    /// With nothing built yet.
    static DIYEaringLayer* createUnbuilt() { return make<DIYEaringLayer>(); }
    static constexpr const char* getRootPath() { return "content/DIYEaring"; }

    DIYEaringLayer();

    using DesignerLayer::init;
};

}  // namespace pearl
