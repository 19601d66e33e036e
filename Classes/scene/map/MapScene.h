#pragma once

#include <string>

#include "Classes/scene/map/MapController.h"
#include "Classes/shell/CommonUICallback.h"
#include "Classes/shell/StudioLayer.h"

namespace pearl {

class Scene;
class Touch;

/// The whole boutique at a glance: a tap on one of its seven places zooms in and opens that place's scene.
class MapScene final : public StudioLayer, public CommonUICallback {
public:
    static MapScene* create() { return makeAndInit<MapScene>(); }
    static Scene* scene();
    bool init();

    void onEnterTransitionFinished() override;
    void onButtonClick(Node*, TouchEvent) override {}
    bool onBackKeyDown() override { return true; }

private:
    void initModel();
    void addPlace(const std::string& movement, int z);
    MapController* addWalker(const std::string& figureName, float speed, int firstDestination);
    void mapControllerTurnCall(MapController* walker);
    void mapControllerEndCall(MapController* walker);

    void initTouchEvent();
    bool touchBegan(const Touch* touch);
    void touchEnded(const Touch* touch);
    void openSelectedPlace(Vec2 focus);
    void autoGotoReceptionScene();

    Ref<MapController> walker1_;
    Ref<MapController> walker2_;
    int selectedPlace_ = -1;
    bool autoZoom_ = false;
};

}  // namespace pearl
