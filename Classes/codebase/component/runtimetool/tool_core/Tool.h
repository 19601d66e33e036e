#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace pearl {

/// A tool that the player drags: a picture at rest, one for when it is picked up, and one that follows the finger.
/// `ToolManager` drives it, effects animate its pictures, and its logic does the work.
class Tool final : public Node {
public:
    /// Null when `normal` is empty; the other two may be. A tool whose picture is missing can still be taken.
    static Tool* create(const std::string& normal, const std::string& select, const std::string& use);

    ~Tool() override;
    bool init(const std::string& normal, const std::string& select, const std::string& use);

    /// An empty tag becomes "tag".
    void setToolTag(const std::string& tag);
    const std::string& getToolTag() const { return toolTag_; }

    // Pictures

    Sprite* getNormalSprite() const { return normal_; }
    Sprite* getSelectSprite() const { return select_; }
    Sprite* getUseSprite() const { return use_; }
    /// Notes where the three pictures stand, for effects to put them back.
    void saveOriginPos();
    Vec2 getOriginDefault() const { return originDefault_; }
    Vec2 getOriginSelect() const { return originSelect_; }
    Vec2 getOriginUse() const { return originUse_; }
    /// Stops the actions of the tool and of its three pictures.
    void stopToolAction();
    /// With `hit`, a touch on the child takes the tool.
    void addSlefChild(Node* child, bool hit);
    void onPressStateChangedToPressed();
    void onPressStateChangedToNormal();

    // Points, in shares of the use picture: the one under the finger, the logic's, and the particle's.

    void setDragPoint(Vec2 point);
    void setResponsePoint(Vec2 point) { responsePoint_ = point; }
    void setActionPoint(Vec2 point) { actionPoint_ = point; }
    /// In the world.
    Vec2 getReponsePos() const;
    Vec2 getActionPos() const;

    // Effects and logic, as indices into the name tables of `ToolManager`.

    void setDefaultState(int index) { defaultState_ = index; }
    void setBeforeState(int index) { beforeState_ = index; }
    void setUsingState(int index) { usingState_ = index; }
    void setAfterState(int index) { afterState_ = index; }
    void setClickState(int index) { clickState_ = index; }
    void setLogicCode(int index) { logicCode_ = index; }
    int getDefaultState() const { return defaultState_; }
    int getBeforeState() const { return beforeState_; }
    int getUsingState() const { return usingState_; }
    int getAfterState() const { return afterState_; }
    int getClickState() const { return clickState_; }
    int getLogicCode() const { return logicCode_; }

    // Logic

    /// Copies the record, and lets the logic read it again.
    void setLogicData(const ToolBean& bean);
    ToolBean& getToolBean() { return bean_; }
    /// Null before registration, for a tool without logic, and when the logic is no `T`.
    template <class T = OperateLogic>
    T* getLogic() const {
        return dynamic_cast<T*>(logic_.get());
    }
    /// Takes a new logic of that index; keeps the one it has when there is none.
    void refreshLogic(int code);
    void executeLogicDown();
    void executeLogicMove(Touch* touch);
    void executeLogicUp();
    void executeLogicClick();
    void interruptLogic();

    // Touch

    /// A disabled tool is never hit.
    void setEnable(bool enable) { enable_ = enable; }
    bool isEnable() const { return enable_; }
    /// A locked tool is never hit and runs no effect.
    void setActionLock(bool lock) { actionLock_ = lock; }
    bool isActionLock() const { return actionLock_; }
    void setCurrentTouch(Touch* touch) { currentTouch_ = touch; }
    Touch* getCurrentTouch() const { return currentTouch_; }
    /// Where the current touch is in the tool's own space.
    std::optional<Vec2> getTouchPoint() const;
    Node* getTouchedNode() const { return touchedNode_; }

    bool isTouchTool(Touch* touch);
    bool toolTouchBegin(Touch* touch);
    void toolTouchMove(Touch* touch);
    void toolTouchEnd(Touch* touch);
    /// Brings the use picture under the finger, if there is one.
    void moveUseToTouchPos(bool animated);
    /// The same in so many seconds. The glide ends when the finger moves on.
    void glideUseToTouch(float seconds);

private:
    Node* findHit(Vec2 location) const;
    Node* findHitChild(Vec2 location, int aboveZ, int belowZ) const;
    void placeUseAt(Vec2 world);
    void showPressed(bool pressed);

    Ref<Sprite> normal_;
    Ref<Sprite> select_;
    Ref<Sprite> use_;
    Vec2 originDefault_;
    Vec2 originSelect_;
    Vec2 originUse_;
    std::vector<Ref<Node>> hitChildren_;
    Weak<Node> touchedNode_;
    Ref<Touch> currentTouch_;
    bool enable_ = true;
    bool actionLock_ = false;
    Vec2 responsePoint_ = kMiddle;
    Vec2 actionPoint_;
    std::string toolTag_;
    int defaultState_ = 0;
    int beforeState_ = 0;
    int usingState_ = 0;
    int afterState_ = 0;
    int clickState_ = 0;
    int logicCode_ = 0;
    Ref<OperateLogic> logic_;
    ToolBean bean_;
};

}  // namespace pearl
