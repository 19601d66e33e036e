#include "Classes/scene/SceneTable.h"

#include "Classes/scene/title/HomeScene.h"

namespace pearl {

SceneTable allScenes() {
    return {
        {SceneId::Home, &HomeScene::scene},
    };
}

}  // namespace pearl
