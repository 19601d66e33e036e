/*
 * Finds or installs the scribble canvas that a bone shows, and covers, paints or wipes it. A
 * derived logic calls `checkTarget` first, then `adoptCanvas` or `installCanvas`, and
 * `coverCanvas` only once one of them has succeeded, since that uses `canvas_` without a test.
 * `paintStroke` and `wipeCanvas` do nothing to a canvas that is missing.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/CanvasLogic.h"

#include "Classes/codebase/component/runtimetool/tool_effect/logic/Displays.h"
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"

namespace pearl {
namespace {

constexpr float kWipeSeconds = 0.3f;

}  // namespace

ScribbleArmatureNode* CanvasLogic::getCanvas() const {
    return canvas_;
}

bool CanvasLogic::checkTarget() const {
    if (!getArmature()) Log::debug("传入数据与逻辑处理类所需数据不符...");
    return getArmature() != nullptr;
}

ScribbleArmatureNode* CanvasLogic::findCanvas(const std::string& bone) const {
    // Null both when the bone shows nothing and when it shows some other kind of node.
    return dynamic_cast<ScribbleArmatureNode*>(findDisplay(bone));
}

bool CanvasLogic::adoptCanvas() {
    canvas_ = findCanvas(record().boneName);
    return canvas_ != nullptr;
}

bool CanvasLogic::installCanvas(const std::string& picture) {
    Bone* bone = findBone(record().boneName);
    const Texture* texture = bone ? TextureCache::get().load(picture) : nullptr;
    ScribbleArmatureNode* canvas = texture ? ScribbleArmatureNode::create(texture->getSize()) : nullptr;
    // Nothing has been changed up to here, so a failure leaves the bone with its old display.
    if (!canvas) return false;

    canvas->setBone(bone);
    bone->setDisplay(0, canvas);
    bone->changeDisplayWithIndex(0);
    canvas->setArmatureTransform(getArmature()->getNodeToWorldTransform());
    canvas->disable();
    canvas->useTarget(picture);
    canvas->useBrush(record().brushPath);
    canvas->antiAliasing();
    canvas_ = canvas;
    return true;
}

void CanvasLogic::coverCanvas(const std::string& picture) {
    const Armature* armature = getArmature();
    canvas_->setArmatureTransform(armature->getNodeToWorldTransform());
    canvas_->useTarget(picture);
    canvas_->useBrush(picture);
    canvas_->setBrushSolid(true, 1);
    canvas_->setBrushAlphaTestValue(0);
    // The picture is its own brush, so a single stamp covers the canvas. The point goes through
    // the armature because the canvas itself only knows its place within that.
    canvas_->paint(armature->toWorld(canvas_->getCanvas()->toWorld({})));
}

void CanvasLogic::paintStroke(Vec2 from, Vec2 to) {
    if (canvas_) canvas_->paint(from, to);
}

void CanvasLogic::wipeCanvas() {
    results_.clear();
    // The callback below holds the canvas and not `this`, as the logic may be gone when it runs.
    ScribbleArmatureNode* canvas = canvas_;
    if (!canvas) return;
    Sprite* picture = canvas->getCanvas()->getSprite();
    picture->stopAllActions();
    picture->run(together(fadeOut(kWipeSeconds), tintTo(kWipeSeconds, kBlack)));
    // The delay is as long as the fade, so the canvas is reset just when the painting has faded
    // out.
    animateDisplay(canvas, delay(kWipeSeconds), [canvas, picture] {
        picture->stopAllActions();
        canvas->resetCanvas();
    });
}

}  // namespace pearl
