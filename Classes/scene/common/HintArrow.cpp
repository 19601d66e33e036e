/*
 * Builds a named arrow sprite that takes half a second to fade in and another half to fade out, so
 * one full blink lasts a second.
 */
#include "Classes/scene/common/HintArrow.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace pearl {

Sprite* createBlinkingArrow(Vec2 position, float rotation, int firstOpacity) {
    Sprite* arrow = Sprite::createOrEmpty(kHintArrowPicture);
    arrow->setName("hint_arrow");
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->setOpacity(firstOpacity);
    arrow->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
    return arrow;
}

}  // namespace pearl
