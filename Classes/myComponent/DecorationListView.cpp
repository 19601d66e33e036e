/*
 * Decides on the first move of a touch whether it pulls an item out or scrolls the strip. The
 * press already makes a hidden copy of the item's sprite; a pull shows and moves it, while a
 * scroll removes it and leaves the touch to the base class. Without a copy no pull can begin, so a
 * touch that has started to scroll keeps scrolling.
 */
#include "Classes/myComponent/DecorationListView.h"

#include "engine/core/Callback.h"
#include "engine/scene/Sprite.h"

namespace pearl {
namespace {

constexpr int kCopyZOrder = 1000;
/// A first move between these directions pulls; any other scrolls.
constexpr float kLowestPullDegrees = 60;
constexpr float kHighestPullDegrees = 120;

}  // namespace

DecorationListView* DecorationListView::create(Size size) {
    auto* strip = make<DecorationListView>();
    return strip->initWithSize(size) ? strip : nullptr;
}

bool DecorationListView::touchBegin(Touch* touch) {
    const auto* item = dynamic_cast<Sprite*>(getItemNode(getPressedIndex()));
    if (Node* parent = getParent(); item && parent) {
        copy_ = Sprite::create(item->getFrame());
        copy_->hide();
        (parent->getParent() ? parent->getParent() : parent)->addChild(copy_, kCopyZOrder);
        placeCopy(touch->getLocation());
    }
    return CircularScrollView::touchBegin(touch);
}

void DecorationListView::touchMove(Touch* touch) {
    if (pulling_) {
        placeCopy(touch->getLocation());
        copy_->show();
        callIfSet(onItemMove_, getPressedIndex(), copyLocation_);
        return;
    }
    // The angle is taken from where the touch began: a move of (0, 10) gives 90 degrees and pulls,
    // one of (10, 10) gives 45 and scrolls.
    const float direction = (touch->getLocation() - touch->getStartLocation()).degrees();
    pulling_ = copy_ && direction >= kLowestPullDegrees && direction <= kHighestPullDegrees;
    if (pulling_) return;
    removeCopy();
    CircularScrollView::touchMove(touch);
}

void DecorationListView::touchEnd(Touch* touch) {
    if (!pulling_) {
        removeCopy();
        return CircularScrollView::touchEnd(touch);
    }
    callIfSet(onItemEnd_, getPressedIndex(), copyLocation_);
    // This comes after the callback, which still needs the pressed index. The base class's
    // touchEnd is left out, so a pull ends without a click, glide or snap.
    cancelPress();
}

void DecorationListView::cancelPress() {
    removeCopy();
    CircularScrollView::cancelPress();
}

void DecorationListView::placeCopy(Vec2 location) {
    copyLocation_ = location;
    if (const Node* parent = copy_->getParent()) copy_->setPosition(parent->toLocal(location));
}

void DecorationListView::removeCopy() {
    pulling_ = false;
    if (copy_) std::exchange(copy_, nullptr)->removeFromParent();
}

}  // namespace pearl
