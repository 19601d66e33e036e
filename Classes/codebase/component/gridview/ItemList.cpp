/*
 * Holds the items, their pressed state and the clipping that scrolling lists share. Changes only
 * mark the layout dirty; it is redone before the next drawing or touch. A touch passes
 * `beginPress` first, then the subclass's handlers, which use `trackPress`, `releasePress` and
 * `cancelPress` to tell a tap from a drag.
 */
#include "Classes/codebase/component/gridview/ItemList.h"

#include <algorithm>

#include "Classes/codebase/component/gridview/ItemAdapter.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

/// A finger that travels further than this is dragging, not tapping.
constexpr float kTapTravel = 10;
constexpr float kShortestScroll = 1e-4f;

}  // namespace

ItemList::ItemList() {
    setPositionedByAnchor(true);
}

void ItemList::setAdapter(ItemAdapter* adapter) {
    adapter_ = adapter;
}

void ItemList::addItem(Node* item) {
    if (!item) return;
    items_.emplace_back(item);
    getItemParent()->addChild(item);
    markLayoutDirty();
}

void ItemList::addItem(const NodeList& items) {
    for (Node* item : NodeList(items)) addItem(item);
}

void ItemList::removeItem(Node* item) {
    // Keeps the item alive until the end, even if the list held the last reference.
    const Ref<Node> leaving = item;
    // Cancelled while the item is still listed, since `getPressedIndex` relies on the pressed item
    // being found.
    if (item && item == pressed_) cancelPress();
    const auto place = std::ranges::find(items_, item, &Ref<Node>::get);
    if (place == items_.end()) return;
    items_.erase(place);
    // An item that has meanwhile been given another parent stays there.
    if (item->getParent() == getItemParent()) item->removeFromParent();
    markLayoutDirty();
}

Node* ItemList::getItemNode(long index) const {
    return index >= 1 && index <= std::ssize(items_) ? items_[index - 1].get() : nullptr;
}

void ItemList::setTouchEnabled(bool enabled) {
    // Removing the old listener first keeps a repeated enabling from handling each touch twice.
    if (listener_) std::exchange(listener_, nullptr)->remove();
    cancelPress();
    if (!enabled) return;
    listener_ = Events::get().onTouch(this, {.oneAtATime = true,
                                             .began = [this](Touch* touch) { return beginPress(touch); },
                                             .moved = [this](Touch* touch) { touchMove(touch); },
                                             .ended = [this](Touch* touch) { touchEnd(touch); },
                                             .cancelled = [this](Touch* touch) { touchCancel(touch); }});
}

Rect ItemList::getViewRect() const {
    return getNodeToWorldTransform().boundsOf(Rect::from({}, viewSize_));
}

void ItemList::onExit() {
    cancelPress();
    Layer::onExit();
}

void ItemList::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
    markLayoutDirty();
}

void ItemList::layOutIfDirty() {
    if (!layoutDirty_) return;
    layOut();
    // Cleared only after the layout, because a layout that calls `setViewSize` marks the list
    // dirty again and would otherwise be repeated at each drawing.
    layoutDirty_ = false;
}

float ItemList::speedFor(float distance, float seconds) {
    // The lower bound avoids dividing by zero: 50 units in no time give 500000 a second.
    return distance / std::max(kShortestScroll, seconds);
}

long ItemList::getPressedIndex() const {
    return pressed_ ? std::ranges::find(items_, pressed_.get(), &Ref<Node>::get) - items_.begin() + 1 : 0;
}

void ItemList::trackPress(const Touch* touch) {
    // Adds up the path, not the distance from the start: 6 out and 6 back make 12, which is too
    // far for a tap.
    travel_ += touch->getDelta().length();
    if (travel_ > kTapTravel) cancelPress();
}

long ItemList::releasePress() {
    // Read before the press is cleared, or it would be 0.
    const long index = getPressedIndex();
    const Ref<Node> item = std::exchange(pressed_, nullptr);
    if (item && adapter_) adapter_->itemUp(item);
    return index;
}

void ItemList::cancelPress() {
    // Clearing the press before the hook runs means that a hook which removes the item causes no
    // second cancel. Without a press this does nothing.
    const Ref<Node> item = std::exchange(pressed_, nullptr);
    if (item && adapter_) adapter_->itemCancel(item);
}

void ItemList::drawTree(const DrawState& state) {
    // A director without a view has not started yet, or has shut down.
    if (!verify(Director::get().getView() != nullptr, "Director is null when seting matrix stack")) return;

    // Laying out may resize the list, and so move its corner.
    const Vec2 pivot = getContentSize().at(getAnchor());
    layOutIfDirty();
    // The given transform was made for the old size. With a middle anchor, growing from 100 to 140
    // wide moves the pivot from 50 to 70, so a shift of -20 keeps the middle in place.
    const Vec2 shift = pivot - getContentSize().at(getAnchor());
    const DrawState laidOut{state.transform * AffineTransform{.tx = shift.x, .ty = shift.y}, state.opacity};
    Renderer::get().drawInside(laidOut.transform.boundsOf(Rect::from({}, viewSize_)),
                               [&] { Layer::drawTree(laidOut); });
}

bool ItemList::beginPress(Touch* touch) {
    if (!isVisibleWithAncestors()) return false;
    // Items may have been added since the last drawing, and the hit test needs their real places.
    layOutIfDirty();
    const Vec2 location = touch->getLocation();
    if (!getViewRect().contains(location)) return false;

    const auto isHit = [location](const Node* item) { return item->getUnscaledWorldRect().contains(location); };
    // Where items overlap, the one added first is pressed.
    const auto hit = std::ranges::find_if(items_, isHit);
    pressed_ = hit == items_.end() ? nullptr : hit->get();
    travel_ = 0;
    if (pressed_ && adapter_) adapter_->itemDown(pressed_);
    return touchBegin(touch);
}

}  // namespace pearl
