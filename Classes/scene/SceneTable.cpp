/*
 * Pairs scene ids with the functions that build the scenes, so that code holding the table can
 * open a scene by its id without knowing its class.
 */
#include "Classes/scene/SceneTable.h"

#include "Classes/scene/cashier/CashierScene.h"
#include "Classes/scene/debug/DebugScene.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/reception/ReceptionScene.h"
#include "Classes/scene/tiara/CrownScene.h"
#include "Classes/scene/title/HomeScene.h"
#include "Classes/scene/workshop/EaringScene.h"
#include "Classes/scene/workshop/NecklaceScene.h"
#include "Classes/scene/wrapping/WrapingScene.h"

namespace pearl {

// The entries are addresses of functions, so filling the table builds no scene. A scene left out
// here has no entry to be found by.
SceneTable allScenes() {
    return {
        {SceneId::Home, &HomeScene::scene},           {SceneId::Map, &MapScene::scene},
        {SceneId::Reception, &ReceptionScene::scene}, {SceneId::Crown, &CrownScene::scene},
        {SceneId::Necklace, &NecklaceScene::scene},   {SceneId::Earing, &EaringScene::scene},
        {SceneId::MakeUp, &MakeUpScene::scene},       {SceneId::Debug, &DebugScene::scene},
        {SceneId::Cashier, &CashierScene::scene},     {SceneId::Wrapping, &WrapingScene::scene},
    };
}

}  // namespace pearl
