#pragma once

#include "Classes/codebase/component/runtimetool/tool_core/RuntimeFactory.h"

namespace pearl {

class Tool;

/// Animates a tool's pictures when its state changes. One is made for each change, so effects keep nothing: they
/// get on with each other through the tool's action lock.
class Effect : public Object {
public:
    PEARL_RUNTIME_CLASS(Effect);

    virtual bool init() { return true; }
    /// `retake`: the touch began away from every tool, and drives this one because it stayed in the player's hand.
    virtual void execute(Tool* tool, bool retake);
};

}  // namespace pearl
