/*
 * Keeps three stacked pictures, shows either the resting one or the other two, and hands touches
 * to an exchangeable logic. The manager asks `toolTouchBegin` for a hit, then calls
 * `toolTouchMove` and the `executeLogic` methods as the touch goes on. The logic hears of the
 * response point, which is computed from the use picture, so that picture must be in place before
 * the logic is called. The record `bean_` belongs to the tool, and the logic gets a pointer to it.
 */
#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

// The gaps between these orders leave room for hit children, which `findHit` checks band by band.
constexpr int kNormalZ = 10;
constexpr int kSelectZ = 20;
constexpr int kUseZ = 30;
constexpr int kBelowHitChildren = -1;
constexpr int kAboveHitChildren = 1000;

constexpr float kGlideSeconds = 0.3f;
constexpr int kGlideTag = 100;

/// Stands in for the size of a missing picture, so that a step that needs the tool can still be finished.
constexpr Size kBlankSize{100, 100};

Sprite* spriteOf(const std::string& picture) {
    return picture.empty() ? Sprite::create() : Sprite::createOrEmpty(picture);
}

bool isHit(const Node* node, Vec2 location) {
    return node->isVisible() && node->getUnscaledWorldRect().contains(location);
}

}  // namespace

Tool* Tool::create(const std::string& normal, const std::string& select, const std::string& use) {
    return makeAndInit<Tool>(normal, select, use);
}

Tool::~Tool() {
    // Someone else may still hold the logic, and it was given a pointer to `bean_`, so it is told
    // before the record goes.
    if (logic_) logic_->detach();
}

bool Tool::init(const std::string& normal, const std::string& select, const std::string& use) {
    if (normal.empty()) {
        Log::debug("normal image shold not be nullptr!");
        return false;
    }
    normal_ = spriteOf(normal);
    select_ = spriteOf(select);
    use_ = spriteOf(use);
    if (!normal_->getTexture()) normal_->setContentSize(kBlankSize);

    setAnchor(kMiddle);
    setContentSize(normal_->getContentSize());
    setDragPoint({});
    for (Sprite* sprite : {normal_, select_, use_}) sprite->setPosition(getContentSize().center());
    addChild(normal_, kNormalZ);
    addChild(select_, kSelectZ);
    addChild(use_, kUseZ);
    showPressed(false);
    return true;
}

void Tool::setToolTag(const std::string& tag) {
    toolTag_ = tag.empty() ? "tag" : tag;
}

void Tool::saveOriginPos() {
    originDefault_ = normal_->getPosition();
    originSelect_ = select_->getPosition();
    originUse_ = use_->getPosition();
}

void Tool::stopToolAction() {
    stopAllActions();
    for (Sprite* sprite : {normal_, select_, use_}) sprite->stopAllActions();
}

void Tool::addSlefChild(Node* child, bool hit) {
    if (!child) return;
    addChild(child);
    // A child is listed once as a hit child, however often it is added with `hit`.
    if (hit && std::ranges::find(hitChildren_, child, &Ref<Node>::get) == hitChildren_.end()) {
        hitChildren_.emplace_back(child);
    }
}

void Tool::onPressStateChangedToPressed() {
    showPressed(true);
}

void Tool::onPressStateChangedToNormal() {
    showPressed(false);
}

void Tool::showPressed(bool pressed) {
    normal_->setVisible(!pressed);
    select_->setVisible(pressed);
    use_->setVisible(pressed);
}

void Tool::setDragPoint(Vec2 point) {
    use_->setAnchor(point);
}

Vec2 Tool::getReponsePos() const {
    return use_->toWorld(use_->getContentSize().at(responsePoint_));
}

Vec2 Tool::getActionPos() const {
    return use_->toWorld(use_->getContentSize().at(actionPoint_));
}

void Tool::setLogicData(const ToolBean& bean) {
    // Assigned in place, so the pointer that the logic already has stays good; `setData` is called
    // again only to make it reread.
    bean_ = bean;
    if (logic_) logic_->setData(&bean_);
}

void Tool::refreshLogic(int code) {
    ToolManager* manager = ToolManager::getInstance();
    OperateLogic* logic = manager->getLogic(code);
    if (!logic) return;
    // The new logic has been found by now, so a bad index leaves the old one attached and working.
    if (logic_) logic_->detach();
    logic_ = logic;
    // Tool and node come before the record, because `setData` runs `dataRefresh`, which may ask
    // for them.
    logic_->setToolAndNode(this, manager->getParent());
    logic_->setData(&bean_);
}

// The logic is held during each call, because a scene that hears its events may give the tool another.

void Tool::executeLogicDown() {
    if (const Ref logic = logic_) logic->touchDown(getReponsePos());
}

void Tool::executeLogicMove(Touch* touch) {
    // The picture is put back for a moment to read the response point at the earlier location.
    // With an upright, unscaled 40 by 40 picture held at its (0, 0) corner and a central response
    // point, a finger going from (100, 100) to (110, 100) gives the logic (120, 120) to (130,
    // 120).
    placeUseAt(touch->getPreviousLocation());
    const Vec2 previous = getReponsePos();
    placeUseAt(touch->getLocation());
    if (const Ref logic = logic_) logic->touchMove(previous, getReponsePos());
}

void Tool::executeLogicUp() {
    if (const Ref logic = logic_) logic->touchEnd(getReponsePos());
}

void Tool::executeLogicClick() {
    if (const Ref logic = logic_) logic->touchClick(getReponsePos());
}

void Tool::interruptLogic() {
    if (logic_) logic_->interrupt();
}

std::optional<Vec2> Tool::getTouchPoint() const {
    if (!currentTouch_) return std::nullopt;
    return toLocal(currentTouch_->getLocation());
}

bool Tool::isTouchTool(Touch* touch) {
    touchedNode_ = findHit(touch->getLocation());
    return touchedNode_ != nullptr;
}

// Goes from the lowest band to the highest and takes the first hit. The bounds are exclusive: a
// child at order 15 is tried between the normal and select pictures, while one at exactly 10
// belongs to no band.
Node* Tool::findHit(Vec2 location) const {
    if (Node* child = findHitChild(location, kBelowHitChildren, kNormalZ)) return child;
    if (isHit(normal_, location)) return normal_;
    if (Node* child = findHitChild(location, kNormalZ, kSelectZ)) return child;
    if (isHit(select_, location)) return select_;
    if (Node* child = findHitChild(location, kSelectZ, kUseZ)) return child;
    // While the tool is active, its use picture is no hit, so that a touch there can count as a
    // retake in `ToolManager::pickTool`.
    if (isHit(use_, location) && !ToolManager::getInstance()->isActive(this)) return use_;
    return findHitChild(location, kUseZ, kAboveHitChildren);
}

Node* Tool::findHitChild(Vec2 location, int aboveZ, int belowZ) const {
    for (Node* child : hitChildren_) {
        if (child->getZOrder() > aboveZ && child->getZOrder() < belowZ && isHit(child, location)) return child;
    }
    return nullptr;
}

bool Tool::toolTouchBegin(Touch* touch) {
    if (actionLock_ || !enable_ || !isVisibleWithAncestors()) return false;
    if (isTouchTool(touch)) return true;
    // A miss forgets the old touch, after which `getTouchPoint` is empty and a glide does nothing.
    // On a hit, or a retake, the manager sets the new touch.
    currentTouch_ = nullptr;
    return false;
}

void Tool::toolTouchMove(Touch* touch) {
    currentTouch_ = touch;
    placeUseAt(touch->getLocation());
}

void Tool::toolTouchEnd(Touch* touch) {
    // The touch is kept after its end, so an after effect can still ask where the finger was.
    currentTouch_ = touch;
    touchedNode_ = nullptr;
}

void Tool::moveUseToTouchPos(bool animated) {
    if (animated) {
        glideUseToTouch(kGlideSeconds);
    } else if (currentTouch_) {
        placeUseAt(currentTouch_->getLocation());
    }
}

void Tool::glideUseToTouch(float seconds) {
    const auto point = getTouchPoint();
    if (!point) return;
    // Only one glide runs at a time: a new one replaces the last instead of pulling against it.
    use_->stopAction(kGlideTag);
    use_->run(tagged(kGlideTag, moveTo(seconds, *point)));
}

void Tool::placeUseAt(Vec2 world) {
    // A running glide would overwrite the position on its next step.
    use_->stopAction(kGlideTag);
    use_->setPosition(toLocal(world));
}

}  // namespace pearl
