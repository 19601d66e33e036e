/*
 * Wears pictures away with a fading brush. `Logic_2` lays the whole picture on one bone's canvas
 * when its data is refreshed, and then rubs by a timer from `touchDown` until `interrupt`.
 * `Logic_11` works on several bones, whose canvases it finds but never installs, and paints on
 * each move instead. Both set their brush anew at each touch, because other tools may share the
 * canvas.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/EraseLogics.h"

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"
#include "Classes/util/FrameWorkHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"

namespace pearl {
namespace {

constexpr char kRubTimer[] = "rub";
constexpr float kRubInterval = 0.05f;
/// The share that each stamp takes away, under those of the brush's pixels that are more opaque than `kRubCore`.
constexpr float kRubRate = 0.1f;
constexpr float kRubCore = 0.99f;

}  // namespace

PEARL_REGISTER(Logic_2);
PEARL_REGISTER(Logic_11);
PEARL_REGISTER(Logic_11_1);

void Logic_2::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!checkTarget()) return;
    const std::string& picture = record().targetPath;
    // Tried before the picture is checked, so a record without a picture still takes over the
    // bone's canvas, and leaves its painting as it is.
    const bool adopted = adoptCanvas();
    if (picture.empty() || !TextureCache::get().load(picture)) return;
    if (!adopted && !installCanvas(picture)) return;

    coverCanvas(picture);
    getCanvas()->antiAliasing();
    // Must follow `coverCanvas`, which leaves the whole picture as the brush.
    getCanvas()->useBrush(record().brushPath, adopted ? Scribble::BrushType::Fade : Scribble::BrushType::Replace);
}

void Logic_2::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Looks again, since another tool may have given the bone a canvas after the refresh.
    if (getCanvas() || adoptCanvas()) {
        getCanvas()->useBrush(record().brushPath, Scribble::BrushType::Fade);
        getCanvas()->setBrushSolid(false, kRubRate);
        getCanvas()->setBrushAlphaTestValue(kRubCore);
        // Equal points make the first ticks stamp on the spot, not draw a line from where the last
        // touch ended.
        previous_ = current_ = point;
        Scheduler::get().every(this, kRubTimer, kRubInterval, [this](float) { rub(); });
    }
    post(kLogicBeginEvent, record().boneName);
}

void Logic_2::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    previous_ = previous;
    current_ = current;
}

void Logic_2::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent, record().boneName);
}

void Logic_2::interrupt() {
    OperateLogic::interrupt();
    Scheduler::get().cancel(this, kRubTimer);
}

// Runs every 0.05 s, even under a resting finger. A step from (100, 100) to (104, 100) is painted
// as a stroke, and painted again at each tick until the next move; a step of half a unit becomes
// one stamp at its end.
void Logic_2::rub() {
    // A stroke of no length has no stamps.
    if (previous_.distanceTo(current_) >= 1) {
        paintStroke(previous_, current_);
    } else if (getCanvas()) {
        getCanvas()->paint(current_);
    }
}

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (checkTarget() && FrameWorkHelper::splitWithForm(record().boneName, boneNames_)) collectCanvases();
}

void Logic_11::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Bones that showed no canvas at the refresh get another chance here.
    collectCanvases();
    for (ScribbleArmatureNode* canvas : canvases_) {
        canvas->useBrush(record().brushPath, Scribble::BrushType::Fade);
        canvas->setBrushSolid(false, 1);
    }
    post(kLogicBeginEvent, record().boneName);
}

void Logic_11::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    for (ScribbleArmatureNode* canvas : canvases_) canvas->paint(previous, current);
}

void Logic_11::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent, record().boneName);
}

void Logic_11::forgetBones() {
    canvases_.clear();
    boneNames_.clear();
}

void Logic_11::collectCanvases() {
    // Runs backwards so that erasing a name does not shift those still to be visited. A name
    // without a canvas stays for the next call. With the names A, B, A, the last A adds its
    // canvas, and the first is only erased, as that canvas is already listed.
    for (auto i = std::ssize(boneNames_) - 1; i >= 0; --i) {
        Log::debug("bone name = %s", boneNames_[i]);
        ScribbleArmatureNode* canvas = findCanvas(boneNames_[i]);
        if (!canvas) continue;
        if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.emplace_back(canvas);
        boneNames_.erase(boneNames_.begin() + i);
    }
}

void Logic_11_1::dataRefresh() {
    // `Logic_11` keeps the canvases it has across refreshes; forgetting them first limits this
    // logic to the bones of the current record.
    forgetBones();
    Logic_11::dataRefresh();
}

}  // namespace pearl
