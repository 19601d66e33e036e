/*
 * Posts a tool event with the address of a local payload.
 */
#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"

#include "engine/input/Events.h"

namespace pearl {

void postLogicEvent(const std::string& event, LogicData data) {
    Events::get().post(event, &data);
}

}  // namespace pearl
