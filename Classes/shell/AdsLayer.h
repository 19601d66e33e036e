#pragma once

#include "Classes/shell/LoadingLayerBase.h"

namespace pearl {

class Armature;

/// The game's loading screen: a jewel box that opens over a row of hopping pearls. Music and banner rest meanwhile.
class AdsLayer final : public LoadingLayerBase {
public:
    static AdsLayer* create() { return makeAndInit<AdsLayer>(); }
    bool init() override;

    void onEnter() override;
    void onExit() override;

private:
    Ref<Armature> box_;
    Ref<Armature> dots_;
};

}  // namespace pearl
