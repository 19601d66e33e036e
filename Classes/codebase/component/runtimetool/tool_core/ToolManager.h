#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"

namespace pearl {

class Listener;

/// Turns touches into tool behaviour: finds the tool, tells a tap from a use, and runs its effects and its logic.
/// A scene calls `clear(true)`, `clearToolfnCall()` and `registerManager`, then registers its tools.
class ToolManager final : public Node {
public:
    using ToolCallback = std::function<void(Tool*)>;
    using Names = std::vector<std::string>;

    static ToolManager* getInstance();
    /// Forgets everything; the next `getInstance` makes a new manager.
    static void releaseManager();

    /// `parent` takes the logics' particles, so it must lie unscaled at the world's origin.
    void registerManager(Node* parent, int z);
    void unregisterManager();
    /// Leaves the parent and lets go of the tool in hand. The name tables stay.
    void clear(bool dropTools);
    /// Makes the tool's logic and runs its default effect.
    void registerTool(Tool* tool);

    // What the scene hears

    void setToolBeginCallback(ToolCallback callback) { callbacks_.begin = std::move(callback); }
    void setToolMoveCallback(ToolCallback callback) { callbacks_.move = std::move(callback); }
    void setToolEndCallback(ToolCallback callback) { callbacks_.end = std::move(callback); }
    void setToolClickCallback(ToolCallback callback) { callbacks_.click = std::move(callback); }
    /// Asked whether a touched tool may be used now; the not-use callback hears of a refusal.
    void setTouchToolCallback(std::function<bool(Tool*)> mayUse) { callbacks_.mayUse = std::move(mayUse); }
    void setToolNotUseCallback(ToolCallback callback) { callbacks_.notUse = std::move(callback); }
    void clearToolfnCall() { callbacks_ = {}; }

    // Class names. Each `add` gives the name's index in its table; "none" stands for no effect.

    int addDefaultEffect(const std::string& name) { return intern(defaultNames_, name); }
    int addBeforeEffect(const std::string& name) { return intern(beforeNames_, name); }
    int addUsingEffect(const std::string& name) { return intern(usingNames_, name); }
    int addAfterEffect(const std::string& name) { return intern(afterNames_, name); }
    int addClickEffect(const std::string& name) { return intern(clickNames_, name); }
    int addLogic(const std::string& name) { return intern(logicNames_, name); }
    const Names& getAfterNames() const { return afterNames_; }
    const Names& getClickNames() const { return clickNames_; }

    /// Skipped, not queued, while the tool is locked.
    void executeEffect(Tool* tool, int index, const Names& names, bool retake);
    /// A new logic; null when the code or its name is unknown.
    OperateLogic* getLogic(int code);

    // The active tool stays in hand between touches: a touch that hits no tool drives it.

    void enterActive(Tool* tool) { active_ = tool; }
    void exitActive();
    bool isActive(const Tool* tool) const { return tool && tool == active_; }

    // Touch. Only the newest touch counts; what an earlier one still sends is ignored.

    bool toolTouchBegin(Touch* touch);
    void toolTouchMove(Touch* touch);
    void toolTouchEnd(Touch* touch);
    void toolTouchCancel(Touch* touch);
    bool isFollowing(const Touch* touch) const { return touch == touch_; }
    Tool* getCurrentTool() const { return current_; }
    bool isToolCanUse();

    /// Sends the current tool back and ignores the rest of its touch, unless `toolEnterUse` follows.
    void toolExitUse();
    void toolEnterUse() { inUse_ = true; }
    /// Lets go of the current tool.
    void toolExit(bool withAfterEffect);
    /// Set by the shelf while a touch may yet turn out to be a swipe; no tool is refused meanwhile.
    void setToolInScroll(bool inScroll) { toolInScroll_ = inScroll; }
    /// Whether the current touch has started to use its tool.
    bool isExecuteMove() const { return useStarted_; }
    /// Holding still no longer starts the use.
    void stopExecuteMoveEffect(bool markStarted);

    void onExit() override;

private:
    struct Callbacks {
        ToolCallback begin, move, end, click, notUse;
        std::function<bool(Tool*)> mayUse;
    };

    static int intern(Names& names, const std::string& name);

    bool isAttached() const;
    bool isDriving(const Touch* touch) const;
    void cancelLeftOverTool();
    void pickTool(Touch* touch);
    void beginUseByHold();
    void beginUseByDrag();
    void releaseCurrent(Touch* touch);
    void finishUse(Tool* tool);
    void finishTap(Tool* tool);
    void refuse();
    void cutUseShort();
    void lowerCurrent();
    void runUsingEffect();
    void runAfterEffect(Tool* tool);
    void notify(const ToolCallback& callback);

    Callbacks callbacks_;
    Ref<Listener> listener_;
    std::vector<Ref<Tool>> tools_;
    Ref<Tool> active_;
    Ref<Tool> current_;
    Ref<Touch> touch_;
    float moveDistance_ = 0;
    bool toolInScroll_ = false;
    bool retake_ = false;
    bool useStarted_ = false;
    bool inUse_ = true;
    int topZOrder_ = 0;
    int savedZOrder_ = 0;
    Names defaultNames_, beforeNames_, usingNames_, afterNames_, clickNames_, logicNames_;
};

}  // namespace pearl
