#pragma once

#include "Classes/scene/designer/DesignerLayer.h"

namespace pearl {

/// The pendant designer. It saves into the folder "necklaceDIY".
class DIYLayer final : public DesignerLayer {
public:
    static DIYLayer* create() { return makeAndInit<DIYLayer>(); }
    /// With nothing built yet.
    static DIYLayer* createUnbuilt() { return make<DIYLayer>(); }
    static constexpr const char* getRootPath() { return "content/DIY"; }

    DIYLayer();

    using DesignerLayer::init;
};

}  // namespace pearl
