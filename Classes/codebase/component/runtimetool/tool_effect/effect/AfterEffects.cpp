// After effects put a tool's pictures back when its use ends. Most lock the tool until the last one is home.

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl {

using namespace storyboard;

namespace {

/// Locks the tool until the use picture has taken its `way` home.
void returnUse(Tool* tool, Action* way, std::function<void()> onArrival = {}) {
    lockAndStop(tool);
    tool->getUseSprite()->run(sequence(way, unlock(tool, std::move(onArrival))));
}

Action* glideHome(const Tool* tool, float seconds) {
    return moveTo(seconds, tool->getOriginUse());
}

Action* straightenHome(const Tool* tool, float seconds) {
    return straightenTo(seconds, tool->getOriginUse());
}

/// For `returnUse`: the normal picture takes the use picture's place.
std::function<void()> swapToNormal(Tool* tool) {
    return [tool] {
        tool->getUseSprite()->hide();
        tool->getNormalSprite()->show();
    };
}

/// The use picture vanishes; the select picture stops swinging, sinks, and gives way to the normal one.
void settleSelect(Tool* tool, Action* lastStep) {
    tool->getUseSprite()->hide();
    tool->getUseSprite()->run(glideHome(tool, 0.3f));
    tool->getSelectSprite()->run(sequence(rotateTo(0.3f, 0), moveTo(0.5f, tool->getOriginSelect()), hideSelf(),
                                          call([tool] { tool->getNormalSprite()->show(); }), lastStep));
}

}  // namespace

// The use picture glides home

/// It stays showing. The tool can be taken again on the way.
PEARL_EFFECT(After_3) {
    tool->stopToolAction();
    normal->setOpacity(kOpaque);
    use->run(glideHome(tool, 0.5f));
}

/// It stays showing.
PEARL_EFFECT(After_2_2) {
    returnUse(tool, glideHome(tool, 0.5f));
}

/// It stays showing, and a moment later the scene hears that the tool's work is done.
PEARL_EFFECT(After_LogicDone) {
    returnUse(tool, sequence(glideHome(tool, 0.5f), delay(0.2f)), [=] { postLogicEvent(kLogicDoneEvent, {tool}); });
}

/// It gives way to the normal picture.
PEARL_EFFECT(After_2) {
    returnUse(tool, glideHome(tool, 0.5f), swapToNormal(tool));
}

/// The same in no time.
PEARL_EFFECT(MyAfter_2) {
    returnUse(tool, glideHome(tool, 0), swapToNormal(tool));
}

/// It gives way to the normal picture, while the select picture leaps back on like a lid.
PEARL_EFFECT(After_2_3) {
    returnUse(tool, glideHome(tool, 0.5f), swapToNormal(tool));
    select->run(jumpTo(0.5f, tool->getOriginSelect(), 100, 1));
}

/// It gives way to the normal picture, and so does the select picture.
PEARL_EFFECT(After_7) {
    returnUse(tool, glideHome(tool, 0.5f), [=] {
        hide({use, select});
        normal->show();
    });
}

/// It gives way to the select picture.
PEARL_EFFECT(MyAfter_3) {
    returnUse(tool, glideHome(tool, 0.3f), [=] {
        use->hide();
        select->show();
    });
}

// The use picture turns upright on its way home

/// It stays showing.
PEARL_EFFECT(After_5) {
    returnUse(tool, straightenHome(tool, 0.5f));
    normal->setOpacity(kOpaque);
}

/// It stays showing, and the normal picture is back only when it arrives.
PEARL_EFFECT(After_5_1) {
    returnUse(tool, straightenHome(tool, 0.5f), [=] { normal->setOpacity(kOpaque); });
}

/// It stays showing, and the select picture fades in.
PEARL_EFFECT(AfterShadow_4) {
    returnUse(tool, straightenHome(tool, 0.5f));
    select->run(fadeIn(0.3f));
    normal->setOpacity(kOpaque);
}

/// It gives way to the normal picture.
PEARL_EFFECT(After_6) {
    returnUse(tool, straightenHome(tool, 0.5f), swapToNormal(tool));
    normal->setOpacity(kOpaque);
}

/// It gives way to both the other pictures.
PEARL_EFFECT(After_6_1) {
    returnUse(tool, straightenHome(tool, 0.5f), [=] {
        use->hide();
        restore({normal, select});
    });
}

/// It lands on the select picture's place, and all three show.
PEARL_EFFECT(After_6_2) {
    returnUse(tool, straightenTo(0.5f, tool->getOriginSelect()), [=] {
        show({normal, use});
        restore({select});
    });
    normal->setOpacity(kOpaque);
}

/// The shadow fades in, and the use picture gives way to the select picture on it.
PEARL_EFFECT(AfterShadow_1) {
    returnUse(tool, straightenHome(tool, 0.3f), [=] {
        use->hide();
        normal->show();
        restore({select});
    });
    normal->run(fadeIn(0.3f));
}

/// The same for pictures that were only made clear, not hidden.
PEARL_EFFECT(MyAfter_4) {
    returnUse(tool, straightenHome(tool, 0.3f), [=] {
        use->hide();
        select->setOpacity(kOpaque);
    });
    normal->run(fadeIn(0.3f));
}

// The use picture vanishes where it is

/// It fades, and then the select picture fades in.
PEARL_EFFECT(MyAfter_1) {
    returnUse(tool, fadeOut(0.3f), [=] {
        use->setPosition(tool->getOriginUse());
        use->hide();
        use->setOpacity(kOpaque);
        select->run(fadeIn(0.3f));
    });
}

/// The swinging select picture settles, and gives way to the normal one.
PEARL_EFFECT(After_1) {
    lockAndStop(tool);
    settleSelect(tool, unlock(tool));
}

/// The same without the lock; nothing happens while the tool stays in hand.
PEARL_EFFECT(After_4) {
    if (ToolManager::getInstance()->isActive(tool)) return;
    tool->stopToolAction();
    settleSelect(tool, delay(0));
}

/// The swinging select picture settles on its shadow; nothing happens while the tool stays in hand.
PEARL_EFFECT(AfterShadow_2) {
    if (ToolManager::getInstance()->isActive(tool)) return;
    tool->stopToolAction();
    use->hide();
    use->run(glideHome(tool, 0.2f));
    select->run(sequence(rotateTo(0.2f, 0), moveTo(0.2f, tool->getOriginSelect())));
    normal->run(together(moveTo(0.5f, tool->getOriginDefault()), fadeIn(0.9f)));
}

// Tools that are buttons

/// The normal picture is back, and blinks again.
PEARL_EFFECT(AfterNext) {
    tool->stopToolAction();
    restore({normal});
    select->setOpacity(kOpaque);
    select->hide();
    normal->run(beckon());
}

/// The select picture glows and dims over the normal one.
PEARL_EFFECT(MyAfterNext) {
    show({normal, select});
    select->run(forever(sequence(fadeOut(1.5f), fadeIn(1.5f))));
}

}  // namespace pearl
