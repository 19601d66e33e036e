/*
 * Plays the scenes' sounds and holds back repeated ones with a named timer on the scene.
 */
#include "Classes/scene/common/SceneSounds.h"

#include "Classes/util/PZAudioUtil.h"
#include "engine/scene/Node.h"

namespace pearl {

namespace {

constexpr float kScrollRest = 1;

/// False while the last rest of that name still lasts.
bool startRest(Node* scene, std::string_view name, float seconds) {
    // The empty timer is itself the record of the rest. A dropped call does not lengthen it: after
    // praise at 0 s with a 4 s rest, 3 s is silent and 5 s plays.
    if (scene->isScheduled(name)) return false;
    scene->scheduleOnce(name, seconds, [](float) {});
    return true;
}

}  // namespace

void playSound(const std::string& path) {
    PZAudioUtil::getInstance()->playEffect(path);
}

void playPraise(Node* scene, const std::vector<std::string>& lines, float restSeconds) {
    if (startRest(scene, "praise rest", restSeconds)) PZAudioUtil::getInstance()->playRandomEffect(lines);
}

void playScrollSound(Node* scene) {
    if (startRest(scene, "scroll rest", kScrollRest)) PZAudioUtil::getInstance()->playEffect("sound/ui/gears.mp3");
}

}  // namespace pearl
