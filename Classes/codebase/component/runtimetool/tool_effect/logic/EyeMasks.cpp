// The eye-mask tool carries two masks. The player takes one at a time, lays it on an eye, and taps it to give it back.
// The tool's node name says which of the two is in hand, and a laid mask's skin keeps that name.

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/Displays.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/OperateLogic_rect.h"
#include "Classes/util/FrameWorkHelper.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/skeleton/Bone.h"

namespace pearl {
namespace {

constexpr char kLeftMask[] = "LeftEyeMask";
constexpr char kRightMask[] = "RightEyeMask";
constexpr char kClosedEyesBone[] = "h_close_eye1";
constexpr int kMaskZ = 10;
constexpr float kReturnSeconds = 0.35f;
constexpr int kTapAreaZ = 65534;
constexpr int kTapAreaTag = 10086;

// The mask shares the select sprite's frame, so the pair differs only in the flip. The name
// matters: the effects and clearResults look the mask up by it.
void addMask(Tool* tool, const std::string& name, bool mirrored) {
    Sprite* mask = Sprite::create();
    mask->setFrame(tool->getSelectSprite()->getFrame());
    mask->setName(name);
    mask->setFlippedX(mirrored);
    mask->setPosition(tool->getContentSize().center());
    mask->setZOrder(kMaskZ);
    tool->addSlefChild(mask, false);
}

}  // namespace

/// Two masks lie on the tool: the select picture and its mirror image.
PEARL_EFFECT(DefaultEyeMask_1) {
    // The tool's own two sprites turn clear, and the child masks stand in for them. From here on,
    // a clear use sprite means that no mask is in hand.
    use->setOpacity(0);
    select->setOpacity(0);
    addMask(tool, kLeftMask, false);
    addMask(tool, kRightMask, true);
    tool->saveOriginPos();
}

/// The mask on the finger's side, if it is there, comes into the hand.
PEARL_EFFECT(UsingEyeMask_1) {
    const auto finger = tool->getTouchPoint();
    if (!finger) return;
    // The middle of the tool divides the sides: at a width of 200, a finger at 99 takes the left
    // mask and one at 100 the right.
    tool->setName(finger->x < tool->getContentSize().width / 2 ? kLeftMask : kRightMask);
    Node* mask = tool->getChildByName(tool->getName());
    // A clear mask is already away from its place, so the use sprite stays as it is and nothing
    // new comes into the hand.
    if (!mask || mask->getOpacity() == 0) return;
    mask->stopAllActions();
    mask->setOpacity(0);
    use->stopAllActions();
    storyboard::restore({use});
    tool->moveUseToTouchPos(false);
}

/// A mask still in hand sinks away, and comes back on the tool.
PEARL_EFFECT(AfterEyeMask_1) {
    // The use sprite is clear if touchMove has laid the mask on an eye, and then the mask on the
    // tool must stay hidden.
    if (use->getOpacity() == 0) return;
    if (Node* mask = tool->getChildByName(tool->getName())) {
        mask->show();
        mask->run(fadeIn(kReturnSeconds));
    }
    Log::debug("use sprite pos is %f", use->getPosition().x);
    use->stopAllActions();
    // The sprite sinks by its own y: from 120 it moves by -120 and ends at 0. It jumps back to its
    // origin only after the fade, when the jump can't be seen.
    use->run(sequence(together(moveBy(kReturnSeconds, {0, -use->getPosition().y}), fadeOut(kReturnSeconds)),
                      call([=] { use->setPosition(tool->getOriginUse()); })));
}

/// Lays the mask in hand on a bare eye. `boneName` is {left,right}; all eye-mask tools share the first one's eyes.
class LogicEyeMask_1 final : public OperateLogic {
public:
    PEARL_RUNTIME_CLASS(LogicEyeMask_1);

    ~LogicEyeMask_1() override;

    void dataRefresh() override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override;

private:
    static Rect getBoundingBox(const Bone* bone, bool left);
    static void registerEvent(Node* node, Rect rect, bool left);
    static std::string isInRect(Vec2 point);

    Skin* findSkin(const std::string& bone) const;
    void maskClicked(const CustomEvent& event);

    // Shared by all instances. The first usable record sets the names and boxes, and the two tools
    // tell who laid the mask on each eye. They are weak, so a laid mask doesn't keep its tool
    // alive.
    static inline std::string _leftBoneName, _rightBoneName;
    static inline Rect _leftBoundingBox, _rightBoundingBox;
    static inline Weak<Tool> _leftTool, _rightTool;
    static inline std::vector<Weak<Node>> _tapAreas;

    Ref<Listener> clickListener_;
};
PEARL_REGISTER(LogicEyeMask_1);

// The emptied names let the next dataRefresh measure the eyes anew. The tap areas are children of
// the ToolManager, not of this logic, so they have to be taken off here; one that is already gone
// reads as null.
LogicEyeMask_1::~LogicEyeMask_1() {
    _leftBoneName = _rightBoneName = "";
    _leftBoundingBox = _rightBoundingBox = {};
    _leftTool = _rightTool = nullptr;
    for (Node* area : std::exchange(_tapAreas, {})) {
        if (area) area->removeFromParent();
    }
}

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    std::vector<std::string> names;
    if (!getArmature() || !FrameWorkHelper::splitWithForm(record().boneName, names) || names.size() < 2) return;
    // An eye that already has its name is left alone, so a repeated refresh doesn't lay a second
    // tap area over it.
    if (_leftBoneName.empty()) {
        _leftBoneName = names[0];
        _leftBoundingBox = getBoundingBox(findBone(names[0]), true);
    }
    if (_rightBoneName.empty()) {
        _rightBoneName = names[1];
        _rightBoundingBox = getBoundingBox(findBone(names[1]), false);
    }
    if (!clickListener_) {
        clickListener_ =
            Events::get().onEvent(this, kMaskClickEvent, [this](const CustomEvent& event) { maskClicked(event); });
    }
}

// Besides measuring the eye, this lays a tap area over it, centred on the display and sized by the
// bone's rest scale: 100 x 60 at a scale of 0.5 gives 50 x 30. Without a bone or a display there
// is no area, and the box is empty.
Rect LogicEyeMask_1::getBoundingBox(const Bone* bone, bool left) {
    const Node* display = bone ? bone->getDisplay() : nullptr;
    if (!display) return {};
    Node* area = Node::create();
    area->setAnchor(kMiddle);
    area->setPosition(display->toWorld(display->getContentSize().center()));
    area->setContentSize(display->getContentSize());
    area->setScale(bone->getRestPose().scale.x, bone->getRestPose().scale.y);
    ToolManager::getInstance()->addChild(area, kTapAreaZ, kTapAreaTag);
    _tapAreas.emplace_back(area);
    registerEvent(area, area->getBoundingBox(), left);
    return area->getBoundingBox();
}

// The touch is turned into the parent's space because the box is measured there. The finger must
// both go down and lift inside. Tool and name are read at the lift, so they belong to the mask
// laid last on that eye.
void LogicEyeMask_1::registerEvent(Node* node, Rect rect, bool left) {
    const auto isInside = [node, rect](Touch* touch) {
        return node->getParent() && rect.contains(node->getParent()->toLocal(touch->getLocation()));
    };
    const auto report = [isInside, left](Touch* touch) {
        if (!isInside(touch)) return;
        postLogicEvent(kMaskClickEvent,
                       left ? LogicData{_leftTool, _leftBoneName} : LogicData{_rightTool, _rightBoneName});
    };
    Events::get().onTouch(node, {.began = isInside, .ended = report, .cancelled = [](Touch*) {}});
}

// Where the two boxes overlap, the left eye wins.
std::string LogicEyeMask_1::isInRect(Vec2 point) {
    if (_leftBoundingBox.contains(point)) return _leftBoneName;
    if (_rightBoundingBox.contains(point)) return _rightBoneName;
    return kNoRect;
}

Skin* LogicEyeMask_1::findSkin(const std::string& bone) const {
    return dynamic_cast<Skin*>(findDisplay(bone));
}

void LogicEyeMask_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    const std::string eye = isInRect(previous);
    Skin* skin = findSkin(eye);
    Tool* tool = getTool();
    // Needs a mask in hand and a fully clear eye. Once a mask is laid, the use sprite is clear, so
    // later steps of the same stroke stop here and can't cover the other eye too.
    if (!tool || tool->getUseSprite()->getOpacity() == 0 || !skin || skin->getOpacity() != 0) return;

    // The skin keeps the name because the tool may take its other mask, and change its own name,
    // before this one is tapped.
    skin->setName(tool->getName());
    skin->setFrame(tool->getUseSprite()->getFrame());
    skin->setOpacity(kOpaque);
    tool->getUseSprite()->setOpacity(0);
    (eye == _leftBoneName ? _leftTool : _rightTool) = tool;
    post(kLogicDoneEvent, eye);
}

void LogicEyeMask_1::maskClicked(const CustomEvent& event) {
    const LogicData* data = event.get<LogicData>();
    // Several logics may hear the same tap. The first one clears the skin, so others on the same
    // armature stop at the opacity check. The tool comes from the event, as it needn't be this
    // logic's own.
    Skin* skin = data && data->tool ? findSkin(data->name) : nullptr;
    if (!skin || skin->getOpacity() != kOpaque) return;

    Tool* tool = data->tool;
    skin->setOpacity(0);
    // The mask is put back in hand before the effects run. AfterEyeMask_1 needs the name to find
    // the mask on the tool, the position to start from the eye, and a use sprite that isn't clear
    // to do anything at all.
    tool->setName(skin->getName());
    tool->getUseSprite()->setPosition(tool->toLocal(skin->toWorld(skin->getContentSize().center())));
    tool->getUseSprite()->setOpacity(kOpaque);
    ToolManager* manager = ToolManager::getInstance();
    manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), manager->isActive(tool));

    // The closed eyes go only when both eyes are bare: a tap on the left mask leaves them while
    // the right one is still on.
    const Skin* other = findSkin(data->name == _leftBoneName ? _rightBoneName : _leftBoneName);
    Node* closedEyes = findDisplay(kClosedEyesBone);
    if (other && other->getOpacity() == 0 && closedEyes) closedEyes->setOpacity(0);
}

void LogicEyeMask_1::clearResults() {
    for (const std::string& eye : {_leftBoneName, _rightBoneName}) {
        Skin* skin = findSkin(eye);
        // A skin that is already fading is no longer opaque, so its fade isn't started again.
        if (skin && skin->getOpacity() == kOpaque) animateDisplay(skin, fadeOut(0.5f));
    }
    for (const char* name : {kLeftMask, kRightMask}) {
        if (Node* mask = getTool() ? getTool()->getChildByName(name) : nullptr) storyboard::restore({mask});
    }
}

}  // namespace pearl
