/*
 * Registers the base effect, whose `execute` only logs and animates nothing.
 */
#include "Classes/codebase/component/runtimetool/tool_core/Effect.h"

#include "engine/core/Log.h"

namespace pearl {

PEARL_REGISTER(Effect);

void Effect::execute(Tool*, bool) {
    Log::debug("Effect execute!");
}

}  // namespace pearl
