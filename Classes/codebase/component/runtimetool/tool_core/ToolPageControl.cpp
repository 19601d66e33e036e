/*
 * Lays tools out on pages side by side, lets a finger drag the pages, and glides to a page when it
 * lets go. A touch runs through touchBegan, touchMoved and touchEnded, and gesture_ decides
 * whether its moves go to the pages, to ToolManager or to both. Page positions are the shared
 * state: doLayout puts the current page at x = 0, and releases and scrolls measure from there.
 * Scrolls then advance frame by frame in advanceScroll.
 */
#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"

#include <algorithm>
#include <cmath>

#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"

namespace pearl {
namespace {

constexpr float kDecisionDistance = 10;
constexpr float kPullOutDistance = 30;
/// The share of the width that a swipe must cover to turn the page.
constexpr float kFlipShare = 0.1f;
constexpr float kScrollSeconds = 0.2f;

constexpr float kDotGap = 20;
constexpr int kDotZ = 100;
constexpr int kDotMarkTag = 1001;

/// Measured from the anchor, which lets the pages be pulled half their width past either end.
float leftEdgeOf(const Node* page) {
    return page->getPosition().x - page->getAnchor().x * page->getContentSize().width;
}

float rightEdgeOf(const Node* page) {
    return leftEdgeOf(page) + page->getContentSize().width;
}

Sprite* loadDot(const std::string& picture) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) Log::debug("not found img:%s", picture);
    return sprite;
}

}  // namespace

ToolPageControl::ToolPageControl(float height) {
    setContentSize({getContentSize().width, height});
    setPositionedByAnchor(true);
    setAnchor(kMiddle);
    Events::get().onTouch(this, {.began = [this](Touch* touch) { return touchBegan(touch); },
                                 .moved = [this](Touch* touch) { touchMoved(touch); },
                                 .ended = [this](Touch* touch) { touchEnded(touch); }});
    scheduleEveryFrame("scroll", [this](float seconds) { advanceScroll(seconds); });
}

// Tools and pages

void ToolPageControl::addTool(Tool* tool, int page) {
    if (!tool) return;
    // A negative page means the first one. With two pages, page 7 opens a third, and the clamp
    // below brings 7 down to 2.
    if (std::max(page, 0) >= getPageCount()) addPage();
    page = std::clamp(page, 0, getPageCount() - 1);

    // Taken only after addPage, which may reallocate tools_ and leave an earlier reference
    // dangling.
    Tools& tools = tools_[page];
    tools.emplace_back(tool);
    pages_[page]->addChild(tool);
    // Each tool stands in the middle of an equal slot: three tools on a width of 900 stand at 150,
    // 450 and 750. Tools already on the page move to make room, and take the present marginBottom_
    // too.
    const float slot = pages_[page]->getContentSize().width / tools.size();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        tools[i]->setAnchor({0.5f, 0});
        tools[i]->setPosition({slot * (i + 0.5f), marginBottom_});
    }
    layoutNeeded_ = true;
}

void ToolPageControl::addTool(Tool* tool) {
    addTool(tool, getPageCount());
}

void ToolPageControl::addPage() {
    Layer* page = Layer::create();
    page->setContentSize(getContentSize());
    addChild(page);
    pages_.emplace_back(page);
    tools_.emplace_back();
    if (!dotImage_.empty()) addDot();
}

Tool* ToolPageControl::getTool(int page, int index) const {
    if (!hasPage(page) || index < 1 || index > std::ssize(tools_[page - 1])) return nullptr;
    return tools_[page - 1][index - 1];
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    if (!hasPage(page)) return nullptr;
    for (Tool* tool : tools_[page - 1]) {
        if (tool->getToolTag() == tag) return tool;
    }
    return nullptr;
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
    for (int page = 1; hasPage(page); ++page) {
        if (Tool* tool = getTool(page, tag)) return tool;
    }
    return nullptr;
}

void ToolPageControl::drawTree(const DrawState& state) {
    if (layoutNeeded_) doLayout();
    ColorLayer::drawTree(state);
}

void ToolPageControl::doLayout() {
    // setPage stores its number unchecked, so it is brought into range here. The max is applied
    // last, because an empty shelf gives -1 and must end at 0.
    currentPage_ = std::max(0, std::min(currentPage_, getPageCount() - 1));
    for (int i = 0; i < getPageCount(); ++i) {
        pages_[i]->setPosition({(i - currentPage_) * getContentSize().width, 0});
        pages_[i]->setContentSize(getContentSize());
    }
    layOutDots();
    // The pages now stand where the scroll was heading, and the rest of its distance would carry
    // them past.
    autoScrolling_ = false;
    layoutNeeded_ = false;
}

// Dots

void ToolPageControl::setIndicate(const std::string& dot, const std::string& selectedDot) {
    const Sprite* sample = loadDot(dot);
    if (!sample) return;
    dotImage_ = dot;
    selectedDotImage_ = selectedDot;
    dotSize_ = sample->getContentSize();

    for (Sprite* old : dots_) old->removeFromParent();
    dots_.clear();
    while (dots_.size() < pages_.size()) addDot();
    layOutDots();
}

void ToolPageControl::addDot() {
    Sprite* dot = Sprite::createOrEmpty(dotImage_);
    Sprite* mark = loadDot(selectedDotImage_);
    // markDot uses this child of each dot without a check, so an empty sprite fills in for a
    // missing picture.
    if (!mark) mark = Sprite::create();
    mark->setPosition(dotSize_.center());
    dot->addChild(mark, 0, kDotMarkTag);
    addChild(dot, kDotZ);
    dots_.emplace_back(dot);
}

void ToolPageControl::layOutDots() {
    const float step = dotSize_.width + kDotGap;
    // Centres the row: on a width of 1000, three dots 20 wide have a step of 40 and stand at 460,
    // 500 and 540.
    float x = (getContentSize().width - step * (std::ssize(dots_) - 1)) / 2;
    for (Sprite* dot : dots_) {
        dot->setPosition({x, dotSize_.height / 2});
        x += step;
    }
    markDot();
}

void ToolPageControl::markDot() {
    for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->getChildByTag(kDotMarkTag)->setVisible(i == currentPage_);
}

// Touch

bool ToolPageControl::touchBegan(Touch* touch) {
    if (touchLock_ || !isVisibleWithAncestors() || !getContentRect().contains(toLocal(touch->getLocation()))) {
        return false;
    }
    // A second finger takes over, and must not leave the pages where the first one held them.
    if (touch_) handleReleaseLogic(touch_, false);
    touch_ = touch;
    touchDistance_ = 0;
    verticalPull_ = 0;

    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(true);
    gesture_ = manager->toolTouchBegin(touch) ? Gesture::Undecided : Gesture::Paging;
    return true;
}

void ToolPageControl::touchMoved(Touch* touch) {
    if (touch != touch_) return;
    ToolManager* manager = ToolManager::getInstance();
    // A finger elsewhere has taken the manager over, and its tool is not this one's to put back.
    if (gesture_ == Gesture::Undecided && !manager->isFollowing(touch)) gesture_ = Gesture::Paging;

    switch (gesture_) {
        case Gesture::Paging:
            manager->setToolInScroll(false);
            if (isPagingOn()) handleMoveLogic(touch);
            break;
        case Gesture::Undecided: decideGesture(touch); break;
        case Gesture::SwipingOverTool: swipeOverTool(touch); break;
        case Gesture::DraggingTool: manager->toolTouchMove(touch); break;
    }
}

void ToolPageControl::decideGesture(Touch* touch) {
    ToolManager* manager = ToolManager::getInstance();
    // Adds up the path, not the distance from the start, so a finger moving to and fro also passes
    // the limit. Until then the pages stay still.
    touchDistance_ += touch->getDelta().length();
    if (touchDistance_ <= kDecisionDistance) return manager->toolTouchMove(touch);

    if (manager->isExecuteMove() || canDragTool(touch->getDelta())) {
        gesture_ = Gesture::DraggingTool;
        manager->setToolInScroll(false);
        manager->toolTouchMove(touch);
    } else {
        gesture_ = Gesture::SwipingOverTool;
        manager->toolExitUse();
    }
    manager->stopExecuteMoveEffect(false);
}

// Judges by the latest move alone: (3, 4) drags the tool, while (4, 4) swipes, as a tie goes to
// the pages. A single page cannot be turned, so there the tool is dragged in whatever direction.
bool ToolPageControl::canDragTool(Vec2 delta) const {
    return !isPagingOn() || delta.x == 0 || std::abs(delta.y) > std::abs(delta.x);
}

void ToolPageControl::swipeOverTool(Touch* touch) {
    ToolManager* manager = ToolManager::getInstance();
    handleMoveLogic(touch);
    // Signed, so moves with a negative y take back what was gained, and a wavering swipe does not
    // add up to a pull.
    verticalPull_ += touch->getDelta().y;
    if (verticalPull_ < kPullOutDistance || !manager->isFollowing(touch)) return;

    gesture_ = Gesture::DraggingTool;
    manager->setToolInScroll(false);
    manager->toolEnterUse();
    // touchEnded skips the release for a dragged tool, so the pages must be sent back now.
    handleReleaseLogic(touch, false);
}

void ToolPageControl::touchEnded(Touch* touch) {
    if (touch != touch_) return;
    touch_ = nullptr;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    if (gesture_ != Gesture::Paging) manager->toolTouchEnd(touch);
    if (gesture_ != Gesture::DraggingTool) handleReleaseLogic(touch, true);
}

void ToolPageControl::handleMoveLogic(Touch* touch) {
    const float dx = touch->getDelta().x;
    // A purely vertical move keeps the last direction, by which scrollPages chooses its edge.
    if (dx != 0) draggedRight_ = dx > 0;
    scrollPages(dx);
}

void ToolPageControl::handleReleaseLogic(Touch*, bool mayFlip) {
    if (pages_.empty()) return;
    if (layoutNeeded_) doLayout();
    // What a running scroll has yet to cover is no part of the swipe: a tap just after a flip must not flip back.
    const float swiped = pages_[currentPage_]->getPosition().x + (autoScrolling_ ? scrollRemaining_ : 0);
    // On a width of 1000 a flip takes 100: page 1 left at -150 goes on to page 2, but at -60 it
    // returns. Past either end there is no neighbour, and the current page springs back.
    const long neighbour = getCurPageIndex() + (swiped < 0 ? 1 : -1);
    const bool flips = mayFlip && std::abs(swiped) >= getContentSize().width * kFlipShare && hasPage(neighbour);
    scrollToPage(flips ? neighbour : getCurPageIndex(), flips);
}

// Scrolling

bool ToolPageControl::scrollPages(float dx) {
    if (pages_.empty()) return false;
    // What is left before the outer edge reaches x = 0. With pages 1000 wide, anchored in the
    // middle and the first one at rest, its left edge is at -500, so a drag of 600 to the right
    // moves them only 500.
    const float room = -(draggedRight_ ? leftEdgeOf(pages_.front()) : rightEdgeOf(pages_.back()));
    const bool clamped = draggedRight_ ? dx >= room : dx <= room;
    for (Layer* page : pages_) page->setPosition(page->getPosition() + Vec2{clamped ? room : dx, 0});
    return !clamped;
}

void ToolPageControl::setPage(long page) {
    currentPage_ = static_cast<int>(page - 1);
    layoutNeeded_ = true;
}

void ToolPageControl::scrollToPage(long page, bool notify) {
    if (!hasPage(page)) return;
    startScroll(page, kScrollSeconds);
    if (notify) callIfSet(pageChanged_, page);
}

void ToolPageControl::scrollToPage(long page, float seconds, const PageCallback& done) {
    if (!hasPage(page) || seconds < 0) return;
    if (seconds == 0) {
        setPage(page);
        if (done) done(page);
        return;
    }
    startScroll(page, seconds);
    // Runs on a delay of its own, so a swipe that interrupts the scroll does not hold it back. The
    // callback is copied, since the reference may be gone by then.
    if (done) run(sequence(delay(seconds), call([done, page] { done(page); })));
}

void ToolPageControl::startScroll(long page, float seconds) {
    // Left pending, the layout would run at the next draw and cut this scroll short.
    if (layoutNeeded_) doLayout();
    currentPage_ = static_cast<int>(page - 1);
    scrollRemaining_ = -pages_[currentPage_]->getPosition().x;
    // Needs seconds above 0, which both callers ensure. A page at 1000 with 0.2 seconds gives a
    // remainder of -1000 and a speed of 5000.
    scrollSpeed_ = std::abs(scrollRemaining_) / seconds;
    autoScrolling_ = true;
}

void ToolPageControl::advanceScroll(float seconds) {
    if (!autoScrolling_) return;
    const float reach = scrollSpeed_ * seconds;
    // The last step is the whole remainder, so the subtraction leaves exactly 0 and the test below
    // can compare for equality.
    const float step = std::clamp(scrollRemaining_, -reach, reach);
    scrollRemaining_ -= step;
    scrollPages(step);
    if (scrollRemaining_ != 0) return;
    autoScrolling_ = false;
    // The mark changes on arrival, not when the scroll sets out.
    markDot();
}

}  // namespace pearl
