// Before effects answer the touch that takes a tool, while it is not yet known to be a tap or a use.

#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl {

using namespace storyboard;

/// Nothing.
PEARL_EFFECT(BeforeEffect_None) {}

/// The select picture rises and swings, and the use picture comes to the finger.
PEARL_EFFECT(Before_1) {
    liftAndSwing(tool);
}

/// The same.
PEARL_EFFECT(Before_2) {
    liftAndSwing(tool);
}

/// The use picture appears and hops twice on the spot.
PEARL_EFFECT(BeforeEffect_3) {
    tool->stopToolAction();
    normal->hide();
    show({select, use});
    use->run(jumpBy(0.5f, {}, 30, 2));
}

/// The normal picture pales, unless the tool was in hand already.
PEARL_EFFECT(Before_3) {
    tool->stopToolAction();
    if (!retake) normal->setOpacity(150);
}

/// A pale select picture takes the normal one's place, like a pressed button.
PEARL_EFFECT(BeforeNext) {
    tool->stopToolAction();
    normal->hide();
    select->setOpacity(160);
    select->show();
}

}  // namespace pearl
