/*
 * Reveals pictures on a scribble canvas along the strokes of the tool. touchDown sets the canvas's
 * picture and brush, and touchMove paints with them. The colour logics take their picture from
 * targetImage_, which updateIndex builds from the record and the chosen number, or setTargetImage
 * replaces.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/PaintLogics.h"

#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"
#include "engine/core/Log.h"

namespace pearl {

PEARL_REGISTER(Logic_1);
PEARL_REGISTER(Logic_9);
PEARL_REGISTER(Logic_MakeUp);
PEARL_REGISTER(Logic_10);
PEARL_REGISTER(Logic_12);
PEARL_REGISTER(Mylogic_10_1_eff);

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    checkTarget();
}

void Logic_1::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (!getCanvas() && !adoptCanvas()) {
        installCanvas(record().targetPath);
        return;
    }
    ScribbleArmatureNode* canvas = getCanvas();
    canvas->useTarget(record().targetPath);
    canvas->useBrush(record().brushPath);
    canvas->setBrushSolid(true, 1);
    canvas->setBrushAlphaTestValue(0);
    addResult(canvas);
}

void Logic_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    paintStroke(previous, current);
}

void Logic_9::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    clearResults();
}

void Logic_10::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!checkTarget()) return;
    if (!findBone(record().boneName)) return Log::debug("逻辑要操作的骨骼不存在：%s", record().boneName);
    // The picture's path must be ready before the canvas is installed with it. With `targetPath`
    // "lip" and index 1 it is "makeup/lip/1.png".
    Logic_10::updateIndex(getIndex());
    // Only a newly installed canvas is prepared. An adopted one is left as it is, so Logic_12
    // doesn't cover it again.
    if (!adoptCanvas() && installCanvas(targetImage_)) prepareNewCanvas();
}

void Logic_10::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    ScribbleArmatureNode* canvas = getCanvas();
    if (!canvas) return;
    canvas->useTarget(targetImage_);
    pickBrush();
    canvas->setBrushSolid(true, 1);
    addResult(canvas);
}

void Logic_10::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    paintStroke(previous, current);
}

void Logic_10::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    targetImage_ = formatted("makeup/%s/%ld.png", record().targetPath, index);
}

void Logic_10::setTargetImage(const std::string& picture) {
    targetImage_ = picture;
    if (getCanvas()) getCanvas()->useTarget(targetImage_);
}

// Relies on a canvas being there; touchDown checks for it before the call.
void Logic_10::pickBrush() {
    getCanvas()->useBrush(Scribble::BrushType::Replace);
}

void Logic_12::prepareNewCanvas() {
    coverCanvas(getTargetImage());
    getCanvas()->useBrush(record().brushPath);
}

// An overload for int, not an override: a call with a long, or through a base class, runs the long
// version, and the canvas then waits for the next touch-down.
void Mylogic_10_1_eff::updateIndex(int index) {
    Logic_10::updateIndex(index);
    if (getCanvas()) getCanvas()->useTarget(getTargetImage());
}

void Mylogic_10_1_eff::pickBrush() {
    getCanvas()->useBrush(record().brushPath, Scribble::BrushType::StraightOver);
}

}  // namespace pearl
