/*
 * Lays items out in lines inside a container and scrolls by moving that container. A touch drags
 * the content, its release starts a glide, and the end of the glide may start an automatic scroll
 * back to a limit or page. The frame update drives automatic scrolls and serves delayed requests.
 * Movement goes through `setContentOffset`, which sets no limit itself, so content can be dragged
 * beyond its ends until `springBack` acts.
 */
#include "Classes/codebase/component/gridview/GridView.h"

#include <algorithm>

#include "Classes/codebase/component/gridview/ItemAdapter.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr std::string_view kGlide = "glide";
constexpr float kSpringSeconds = 0.3f;
/// A requested scroll waits for more updates than this.
constexpr int kRequestDelay = 1;

/// The length of those columns or rows with the spaces between them.
float spanOf(const std::vector<float>& lengths, float space) {
    // Starting one space short makes up for the one added after the last length: 10 and 20 with
    // space 5 give -5 + 15 + 25 = 35.
    float span = lengths.empty() ? 0 : -space;
    for (const float length : lengths) span += length + space;
    return span;
}

}  // namespace

GridView* GridView::create(Size size) {
    auto* grid = make<GridView>();
    return grid->initWithSize(size) ? grid : nullptr;
}

bool GridView::initWithSize(Size size) {
    setViewSize(size);
    container_ = Layer::create();
    container_->setContentSize(size);
    container_->setPositionedByAnchor(true);
    // Anchored at its top left corner, the container keeps its start in place when its size grows.
    container_->setAnchor({0, 1});
    addChild(container_, 1);
    setContentOffset(0);
    setTouchEnabled(true);
    scheduleEveryFrame("update", [this](float seconds) { update(seconds); });
    return true;
}

void GridView::setDirection(Direction direction, int count) {
    direction_ = direction;
    // `layOut` divides by this count, so it must not be zero.
    count_ = std::max(count, 1);
    markLayoutDirty();
}

void GridView::setVSpace(float space) {
    space_.y = space;
    markLayoutDirty();
}

void GridView::setHSpace(float space) {
    space_.x = space;
    markLayoutDirty();
}

void GridView::setMargins(Margins margins) {
    margins_ = margins;
    markLayoutDirty();
}

void GridView::refresh() {
    markLayoutDirty();
    if (getAdapter()) getAdapter()->refresh();
}

float GridView::getContentOffset() const {
    // Undoes `setContentOffset`, whose zero position is the top left corner of the view.
    return along(container_->getPosition() - Vec2{0, getViewSize().height});
}

void GridView::setContentOffset(float offset) {
    const float top = getViewSize().height;
    container_->setPosition(isVertical() ? Vec2{0, top + offset} : Vec2{offset, top});
}

void GridView::scrollToLeftAndTop(float duration, bool jumpFirst) {
    // Replaces a request that is still waiting; only the latest is served.
    request_ = {.toEnd = false, .duration = duration, .jumpFirst = jumpFirst};
}

void GridView::scrollToRightAndBottom(float duration, bool jumpFirst) {
    request_ = {.toEnd = true, .duration = duration, .jumpFirst = jumpFirst};
}

bool GridView::touchBegin(Touch*) {
    // The finger takes over from an automatic scroll, which ends here without an `AutoEnded`
    // report.
    autoScroll_.reset();
    autoScrollAnnounced_ = false;
    dragging_ = false;
    velocity_ = 0;
    // Page snapping measures from here.
    offsetAtTouch_ = getContentOffset();
    return true;
}

void GridView::touchMove(Touch* touch) {
    velocity_ = along(touch->getDelta());
    if (getViewRect().contains(touch->getLocation())) {
        handleMoveLogic(touch);
    } else {
        // Leaving the view counts as letting go, though the finger is still down. Coming back in
        // reports `DragBegan` again.
        handleReleaseLogic(touch);
    }
    trackPress(touch);
}

void GridView::touchEnd(Touch* touch) {
    report(ScrollState::Released);
    handleReleaseLogic(touch);
    // The index is 0 when the press was cancelled by travel or hit no item, and then there is no
    // click.
    const long index = releasePress();
    if (index > 0) callIfSet(onItemClick_, this, index);
    // The glide starts from the velocity of the last move; a cancelled touch gets none.
    scheduleEveryFrame(kGlide, [this](float) { glide(); });
}

void GridView::touchCancel(Touch* touch) {
    report(ScrollState::Released);
    handleReleaseLogic(touch);
    cancelPress();
}

void GridView::handleMoveLogic(Touch* touch) {
    moveContent(along(touch->getDelta()));
    // The exchange yields the old flag, so the first move after a touch or release reports the
    // beginning and later ones the movement.
    report(std::exchange(dragging_, true) ? ScrollState::DragMoved : ScrollState::DragBegan);
}

void GridView::handleReleaseLogic(Touch*) {
    dragging_ = false;
    springBack();
}

void GridView::layOut() {
    // A line is a row of a vertical list, or a column of a horizontal one.
    const std::size_t perLine = count_;
    std::vector<float> widths;
    std::vector<float> heights;
    for (std::size_t i = 0; i < items().size(); ++i) {
        // In a vertical list with 3 per line, the item at i = 4 falls in column 1, row 1; in a
        // horizontal one, the two formulas change places.
        const std::size_t column = isVertical() ? i % perLine : i / perLine;
        const std::size_t row = isVertical() ? i / perLine : i % perLine;
        // Column and row numbers first appear in rising order without gaps, so one new entry is
        // enough.
        if (column == widths.size()) widths.push_back(0);
        if (row == heights.size()) heights.push_back(0);
        widths[column] = std::max(widths[column], items()[i]->getContentSize().width);
        heights[row] = std::max(heights[row], items()[i]->getContentSize().height);
    }
    // Never smaller than the view, so that `getEndOffset` is 0 when the items fit.
    container_->setContentSize(
        {std::max(getViewSize().width, margins_.left + spanOf(widths, space_.x) + margins_.right),
         std::max(getViewSize().height, margins_.top + spanOf(heights, space_.y) + margins_.bottom)});
    placeItems(isVertical() ? heights : widths);
}

void GridView::placeItems(const std::vector<float>& lineThicknesses) {
    // The y axis points up, so placing starts at the container's full height and works downwards.
    // The container must have its new size by now.
    Vec2 lineCorner{margins_.left, container_->getContentSize().height - margins_.top};
    auto next = items().begin();
    for (const float thickness : lineThicknesses) {
        Vec2 corner = lineCorner;
        for (int i = 0; i < count_ && next != items().end(); ++i) {
            Node* item = *next++;
            const Size size = item->getContentSize();
            // The corner is the item's top left: a 100 by 60 item at (10, 300) gets its middle at
            // (60, 270).
            const Vec2 middle = corner + size.at({0.5f, -0.5f});
            item->setAnchor(kMiddle);
            item->setPositionedByAnchor(true);
            item->setPosition(middle);
            if (!isVertical()) Log::debug("x = %f,y = %f", middle.x, middle.y);
            // Along the line each item takes up its own size; only the step to the next line uses
            // the thickest item.
            corner += isVertical() ? Vec2{size.width + space_.x, 0} : Vec2{0, -size.height - space_.y};
        }
        lineCorner += isVertical() ? Vec2{0, -thickness - space_.y} : Vec2{thickness + space_.x, 0};
    }
}

float GridView::getEndOffset() const {
    const Size view = getViewSize();
    const Size content = container_->getContentSize();
    // A view of 300 on content of 500 gives 200 in a vertical list and -200 in a horizontal one.
    return along({view.width - content.width, content.height - view.height});
}

float GridView::withinLimits(float offset) const {
    const float end = getEndOffset();
    // The end may be negative, and `clamp` needs its lower bound first.
    return std::clamp(offset, std::min(0.0f, end), std::max(0.0f, end));
}

// Rounds the movement since the touch to the nearest whole page, and returns the rest of the way.
// With pages of 300, a move of 100 gives -100, back to the start; 200 gives 100, on to 300; -200
// gives -100, on to -300. Exactly half a page goes on.
float GridView::getDistanceToPage() const {
    const int page = std::max(1, static_cast<int>(along(getViewSize().at({1, 1}))));
    const int moved = static_cast<int>(getContentOffset() - offsetAtTouch_);
    // The page is at least 1, which keeps this remainder defined for an empty view.
    const int past = std::abs(moved) % page;
    const int onwards = past == 0 || past < page / 2 ? -past : page - past;
    return static_cast<float>(moved < 0 ? -onwards : onwards);
}

void GridView::report(ScrollState state) {
    callIfSet(onScroll_, state, getContentOffset());
}

void GridView::update(float seconds) {
    if (autoScroll_) stepAutoScroll(seconds);
    if (!request_) return;
    // The counter begins at 0 but restarts at 1 after serving, so the first request is served at
    // its third update and later ones at their second.
    if (requestCounter_ > kRequestDelay) {
        serve(*std::exchange(request_, std::nullopt));
        requestCounter_ = 0;
    }
    ++requestCounter_;
}

void GridView::glide() {
    // Velocity is a distance per frame, not per second. From 20 it takes 29 frames to fall to the
    // resting step, unless the content passes a limit sooner.
    velocity_ *= kGlideFriction;
    moveContent(velocity_);
    if (std::abs(velocity_) > kGlideRest && !isBeyondLimits()) return;
    unschedule(kGlide);
    springBack();
}

void GridView::springBack() {
    const float offset = getContentOffset();
    // Returning within the limits goes before snapping. The page goal is limited too, since the
    // last page may be shorter than the view.
    if (isBeyondLimits()) {
        startAutoScroll(withinLimits(offset), kSpringSeconds);
    } else if (pageSnapping_) {
        startAutoScroll(withinLimits(offset + getDistanceToPage()), kSpringSeconds);
    }
}

void GridView::startAutoScroll(float goal, float duration) {
    // Speed has no sign; `stepAutoScroll` takes the direction from the distance left. 60 units in
    // 0.3 seconds make 200 a second.
    autoScroll_ = {.goal = goal, .speed = speedFor(std::abs(goal - getContentOffset()), duration)};
}

void GridView::stepAutoScroll(float seconds) {
    if (!std::exchange(autoScrollAnnounced_, true)) report(ScrollState::AutoBegan);
    const float remaining = autoScroll_->goal - getContentOffset();
    const float reach = autoScroll_->speed * seconds;
    // A scroll that began at its goal has speed 0. It must finish here at once, as it could never
    // cover a distance that opened up later.
    if (autoScroll_->speed > 0 && std::abs(remaining) > reach + kArrivalTolerance) {
        moveContent(std::copysign(reach, remaining));
        return report(ScrollState::AutoMoved);
    }
    // Lands exactly on the goal, and clears the scroll before the callback hears of its end.
    setContentOffset(std::exchange(autoScroll_, std::nullopt)->goal);
    autoScrollAnnounced_ = false;
    report(ScrollState::AutoEnded);
}

void GridView::serve(Request request) {
    // The end offset comes from the container's size, which is out of date while items wait for
    // layout.
    layOutIfDirty();
    const float end = getEndOffset();
    if (request.jumpFirst) setContentOffset(request.toEnd ? 0 : end);
    // Started after the jump, so that the speed covers the whole distance from the opposite end.
    startAutoScroll(request.toEnd ? end : 0, request.duration);
}

}  // namespace pearl
