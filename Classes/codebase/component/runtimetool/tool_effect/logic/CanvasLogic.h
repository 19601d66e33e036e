#pragma once

#include <string>

#include "Classes/codebase/component/runtimetool/tool_core/OperateLogic.h"

namespace pearl {

class ScribbleArmatureNode;

/// The base of logics that work on a canvas, which is the display of the bone `boneName`. The canvas belongs to the
/// bone, so all tools of that bone share it.
class CanvasLogic : public OperateLogic {
public:
    /// Null until the logic has found or installed one.
    ScribbleArmatureNode* getCanvas() const;

protected:
    /// Whether the target is an armature; logs when it is not.
    bool checkTarget() const;
    ScribbleArmatureNode* findCanvas(const std::string& bone) const;
    /// Takes the canvas that the bone shows. False when it shows none.
    bool adoptCanvas();
    /// Gives the bone an empty canvas for painting `picture`. False when either is missing.
    bool installCanvas(const std::string& picture);
    /// Lays the whole picture on the canvas, and leaves it as the brush.
    void coverCanvas(const std::string& picture);
    void paintStroke(Vec2 from, Vec2 to);
    /// Forgets the results, and fades the painting away.
    void wipeCanvas();

private:
    Weak<ScribbleArmatureNode> canvas_;
};

}  // namespace pearl
