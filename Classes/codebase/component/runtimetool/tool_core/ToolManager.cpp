/*
 * Follows one touch at a time from the tool it hits to that tool's logic, effects and scene
 * callbacks. A touch becomes a use when it is held long enough or dragged far enough, and
 * otherwise ends as a tap. `current_` is the tool of this touch, `active_` one that stays in hand
 * between touches, and `inUse_` says whether the touch still drives its tool. `registerManager`
 * must come before `registerTool`, which does nothing without a parent.
 */
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/Effect.h"
#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr float kDragDistance = 10;
constexpr char kUseTimer[] = "use";

/// Never destroyed: the tools' pictures cannot be released once GL has gone.
Ref<ToolManager>& instance() {
    static auto* const manager = new Ref<ToolManager>;
    return *manager;
}

bool isIndexOf(int index, const ToolManager::Names& names) {
    return index >= 0 && index < std::ssize(names);
}

}  // namespace

ToolManager* ToolManager::getInstance() {
    if (!instance()) {
        instance() = make<ToolManager>();
        instance()->setContentSize(Director::get().getVisibleSize());
    }
    return instance();
}

void ToolManager::releaseManager() {
    if (!instance()) return;
    // Clearing comes before the reference is dropped, because it also takes the manager out of its
    // parent and removes the listener, whose callbacks hold `this`.
    instance()->clear(true);
    instance()->clearToolfnCall();
    instance() = nullptr;
}

void ToolManager::registerManager(Node* parent, int z) {
    if (!verify(!getParent(), "ToolManager 已注册,要重新注册请先调用clear()")) clear(false);
    parent->addChild(this, z);
    if (listener_) listener_->remove();
    listener_ = Events::get().onTouch(this, {.began = [this](Touch* touch) { return toolTouchBegin(touch); },
                                             .moved = [this](Touch* touch) { toolTouchMove(touch); },
                                             .ended = [this](Touch* touch) { toolTouchEnd(touch); },
                                             .cancelled = [this](Touch* touch) { toolTouchCancel(touch); }});
}

void ToolManager::unregisterManager() {
    removeFromParent();
}

void ToolManager::clear(bool dropTools) {
    // Must run while `current_` is set, since it lowers that tool and interrupts its logic.
    cutUseShort();
    if (listener_) listener_->remove();
    listener_ = nullptr;
    removeFromParent();
    active_ = nullptr;
    current_ = nullptr;
    touch_ = nullptr;
    toolInScroll_ = false;
    if (dropTools) tools_.clear();
}

void ToolManager::onExit() {
    // Leaving the scene in the middle of a touch must not leave the timer or the logic running.
    cutUseShort();
    Node::onExit();
}

void ToolManager::registerTool(Tool* tool) {
    if (!isAttached() || !tool || std::ranges::find(tools_, tool, &Ref<Tool>::get) != tools_.end()) return;
    tools_.emplace_back(tool);
    // The logic is made first, so the default effect already finds it on the tool.
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), defaultNames_, false);
    // Kept as the highest order seen, so a picked tool can be lifted above the rest: with tools at
    // 3 and 7 it goes to 8.
    topZOrder_ = std::max(topZOrder_, tool->getZOrder());
}

bool ToolManager::isAttached() const {
    if (!getParent()) Log::error("ToolManager 未注册...");
    return getParent() != nullptr;
}

// The first name gets 0, the next new one 1, and a repeated name its old index. A tool's states
// start at 0, so a state left unset means the first name in that table.
int ToolManager::intern(Names& names, const std::string& name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.push_back(name);
    return static_cast<int>(index);
}

// `names` must be the table that gave out `index`, as the same number means another effect
// elsewhere.
void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool retake) {
    if (!isIndexOf(index, names)) return Log::debug("无效的效果下标:%d", index);
    if (names[index] == "none") return Log::debug("无效果");
    if (!tool || tool->isActionLock()) return;

    if (auto* effect = RuntimeFactory::getInstance()->getRuntimeByName<Effect>(names[index])) {
        effect->execute(tool, retake);
    } else {
        Log::error("没有找到名为%s的效果", names[index]);
    }
}

OperateLogic* ToolManager::getLogic(int code) {
    if (!isIndexOf(code, logicNames_)) {
        Log::debug("无效的逻辑处理下标:%d", code);
        return nullptr;
    }
    return RuntimeFactory::getInstance()->getRuntimeByName<OperateLogic>(logicNames_[code]);
}

void ToolManager::exitActive() {
    // `active_` is emptied before the logic and the effect run, so a nested call finds nothing to
    // do and the tool no longer counts as active.
    const Ref tool = std::exchange(active_, nullptr);
    if (!tool) return;
    if (tool == current_) {
        lowerCurrent();
        current_ = nullptr;
    }
    tool->executeLogicUp();
    runAfterEffect(tool);
}

// Any logic, effect or callback may end the current tool, so `current_` is looked at afresh after each.

bool ToolManager::toolTouchBegin(Touch* touch) {
    if (tools_.empty() || !isAttached()) return false;
    cancelLeftOverTool();
    pickTool(touch);
    if (!current_) return false;

    moveDistance_ = 0;
    inUse_ = true;
    savedZOrder_ = current_->getZOrder();
    current_->setZOrder(topZOrder_ + 1);
    current_->setCurrentTouch(touch);
    // The question goes to the scene, which may drop the tool while answering; hence the second
    // look at `current_` below.
    if (!isToolCanUse()) {
        refuse();
    } else if (current_) {
        executeEffect(current_, current_->getBeforeState(), beforeNames_, retake_);
        scheduleOnce(kUseTimer, kHoldSeconds, [this](float) { beginUseByHold(); });
    }
    return true;
}

void ToolManager::cancelLeftOverTool() {
    // Still set when the last touch did not run to its end here: `toolExitUse` cut it short, or a
    // newer touch came before it ended.
    const Ref tool = current_;
    if (!tool) return;
    Events::get().post(kCancelCurrentToolEvent, tool.get());
    // A tool let go before its touch ended was freed for the next touch: its after effect, played once more, must
    // not lock it against this one, or the finger that comes back for it would miss it.
    const bool letGo = !inUse_;
    // Read before `toolExit`, whose after effect may change the lock.
    const bool locked = tool->isActionLock();
    toolExit(true);
    if (letGo) tool->setActionLock(locked);
}

void ToolManager::pickTool(Touch* touch) {
    const auto hit = std::ranges::find_if(tools_, [touch](Tool* tool) { return tool->toolTouchBegin(touch); });
    current_ = hit == tools_.end() ? nullptr : hit->get();
    touch_ = touch;
    useStarted_ = false;
    // No tool was hit, but one is in hand: the touch belongs to that one, and effects are told so
    // through `retake_`.
    retake_ = active_ && !current_;
    if (retake_) {
        current_ = active_;
    } else if (active_ && active_ != current_) {
        // Another tool was hit, so the active one is put away, with the new touch as its current
        // touch while its after effect runs.
        active_->setCurrentTouch(touch);
        exitActive();
    }
}

void ToolManager::toolTouchMove(Touch* touch) {
    if (!isDriving(touch)) return;
    if (useStarted_ || moveDistance_ > kDragDistance) {
        const Ref tool = current_;
        tool->toolTouchMove(touch);
        tool->executeLogicMove(touch);
        notify(callbacks_.move);
        return;
    }
    // Adds up the path, not the distance from the start. Steps of 4, 4 and 4 give 4, 8 and 12: the
    // third passes 10 and starts the use, and the tool follows from the fourth on.
    moveDistance_ += touch->getDelta().length();
    if (moveDistance_ <= kDragDistance) return;
    if (isToolCanUse()) {
        beginUseByDrag();
    } else {
        refuse();
    }
}

// Here the using effect runs before the begin callback; `beginUseByDrag` has them the other way
// round, so there the callback can still prevent the effect by ending the use.
void ToolManager::beginUseByHold() {
    if (!current_) return;
    useStarted_ = true;
    current_->executeLogicDown();
    runUsingEffect();
    notify(callbacks_.begin);
}

void ToolManager::beginUseByDrag() {
    if (!current_) return;
    // Stops the hold timer as well, which would otherwise begin the same use a second time.
    stopExecuteMoveEffect(true);
    current_->executeLogicDown();
    notify(callbacks_.begin);
    runUsingEffect();
}

void ToolManager::toolTouchEnd(Touch* touch) {
    if (!isDriving(touch)) return;
    const Ref tool = current_;
    releaseCurrent(touch);
    // `releaseCurrent` stops the timer but leaves this flag alone, so it still tells a use from a
    // tap.
    if (useStarted_) {
        finishUse(tool);
    } else if (isToolCanUse()) {
        finishTap(tool);
    } else {
        refuse();
    }
    current_ = nullptr;
}

void ToolManager::toolTouchCancel(Touch* touch) {
    if (!isDriving(touch)) return;
    const Ref tool = current_;
    releaseCurrent(touch);
    // A cancelled touch is never a tap. It ends as a use even if none had started, so a logic may
    // get `touchEnd` without `touchDown`.
    finishUse(tool);
    current_ = nullptr;
}

void ToolManager::releaseCurrent(Touch* touch) {
    moveDistance_ = 0;
    stopExecuteMoveEffect(false);
    lowerCurrent();
    current_->toolTouchEnd(touch);
}

void ToolManager::finishUse(Tool* tool) {
    tool->executeLogicUp();
    // Takes `current_` rather than `tool`: if the logic has already let go of the tool, neither
    // the after effect nor the end callback follows.
    runAfterEffect(current_);
    notify(callbacks_.end);
}

void ToolManager::finishTap(Tool* tool) {
    stopExecuteMoveEffect(true);
    tool->executeLogicClick();
    notify(callbacks_.click);
    if (current_) executeEffect(tool, tool->getClickState(), clickNames_, retake_);
}

bool ToolManager::isDriving(const Touch* touch) const {
    return current_ && inUse_ && isFollowing(touch);
}

bool ToolManager::isToolCanUse() {
    // Copied, because the scene may replace or clear its callbacks from within this one.
    const auto mayUse = callbacks_.mayUse;
    return !mayUse || !current_ || mayUse(current_);
}

void ToolManager::refuse() {
    // The touch goes on without a before effect or hold timer, and the question is put again once
    // the finger passes the drag distance.
    if (toolInScroll_) return;
    notify(callbacks_.notUse);
    toolExitUse();
}

void ToolManager::toolExitUse() {
    cutUseShort();
    const Ref tool = current_;
    if (!tool) return;
    runAfterEffect(tool);
    // The after effect may have locked the tool, and it has to be free for the next touch.
    // `current_` stays set, so `toolEnterUse` can resume; otherwise `cancelLeftOverTool` clears it
    // at the next touch.
    tool->setActionLock(false);
}

void ToolManager::toolExit(bool withAfterEffect) {
    cutUseShort();
    if (withAfterEffect) runAfterEffect(current_);
    current_ = nullptr;
}

void ToolManager::cutUseShort() {
    // From here on `isDriving` turns down the rest of the touch.
    inUse_ = false;
    stopExecuteMoveEffect(false);
    lowerCurrent();
    if (current_) current_->interruptLogic();
}

void ToolManager::stopExecuteMoveEffect(bool markStarted) {
    unschedule(kUseTimer);
    // False leaves the flag as it is and does not reset it; `pickTool` does that for each new
    // touch.
    if (markStarted) useStarted_ = true;
}

void ToolManager::lowerCurrent() {
    if (current_) current_->setZOrder(savedZOrder_);
}

void ToolManager::runUsingEffect() {
    // `inUse_` is checked too, because a logic or callback may have cut the use short and kept the
    // tool current.
    if (current_ && inUse_) executeEffect(current_, current_->getUsingState(), usingNames_, retake_);
}

void ToolManager::runAfterEffect(Tool* tool) {
    if (tool) executeEffect(tool, tool->getAfterState(), afterNames_, retake_);
}

void ToolManager::notify(const ToolCallback& callback) {
    if (const Ref tool = current_) callIfSet(callback, tool.get());
}

}  // namespace pearl
