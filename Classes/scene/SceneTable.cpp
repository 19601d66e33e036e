#include "Classes/scene/SceneTable.h"

namespace pearl {

SceneTable allScenes() {
    return {};
}

}  // namespace pearl
