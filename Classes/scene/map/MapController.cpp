/*
 * Moves a node between numbered destinations on a chain of points read from a table or handed
 * over. A request cuts out the stretch of chain between the current point and the destination,
 * drops its loops, and becomes one sequence of turns and moves run by the target. The start, turn
 * and stop callbacks report progress, and moving_ refuses a second walk until the sequence has
 * ended. The controller holds its target weakly, and the actions hold the controller weakly.
 */
#include "Classes/scene/map/MapController.h"

#include <algorithm>
#include <cstdio>

#include "Classes/util/CSVParse.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/action/Actions.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

/// "{x,y}"; anything else is (0, 0).
Vec2 parsePoint(const char* text) {
    // The closing brace is read only if both numbers were, so "{12,34" and "{12;34}" both end as
    // (0, 0). The finite check is for "inf" and "nan", which %f accepts.
    Vec2 point;
    char closing = 0;
    std::sscanf(text, " {%f ,%f %c", &point.x, &point.y, &closing);
    return closing == '}' && std::isfinite(point.length()) ? point : Vec2{};
}

MapController::TargetState directionOf(Vec2 step) {
    using enum MapController::TargetState;
    if (step.x > 0) return step.y > 0 ? RightUp : RightDown;
    return step.y > 0 ? LeftUp : LeftDown;
}

/// Leaves out whatever lies between two visits of one point.
void cutLoops(std::vector<PathPoint>& walk) {
    for (auto point = walk.begin(); point != walk.end(); ++point) {
        // The search from the back always succeeds, as the point finds at least itself. base()
        // lies one past the match, hence the - 1.
        const auto lastVisit = std::find(walk.rbegin(), walk.rend(), *point).base() - 1;
        // In A B C B D the first B finds the last one at index 3; erasing indices 1 and 2 leaves A
        // B D. The returned iterator stands on the remaining B, so the loop goes on with D.
        point = walk.erase(point, lastVisit);
    }
}

}  // namespace

MapController* MapController::create(const std::string& table, Node* target) {
    auto* controller = make<MapController>();
    controller->setupPathPoints(table, target);
    return controller;
}

MapController* MapController::create(const std::vector<PathPoint>& points, Node* target) {
    auto* controller = make<MapController>();
    controller->setupPathPoints(points, target);
    return controller;
}

std::vector<PathPoint> MapController::parseCSVFile(const std::string& table) {
    const CSVParse* rows = CSVParse::create(table);
    if (!rows) {
        // The table's reader has logged the error, with the file's name.
        Log::debug("%s : csv file has some problems", __func__);
        return {};
    }
    std::vector<PathPoint> points;
    // Row 0 is passed over. A row with a bad point is kept as (0, 0) before adapting, so the
    // numbering of the others holds.
    for (unsigned int row = 1; row < rows->getRows(); ++row) {
        // Anything in the cell counts as a mark, even "0".
        const auto isMarked = [&](std::string_view column) { return *rows->getDatas(row, column) != '\0'; };
        const Vec2 position = PZVisibleRect::getPositionAdapted(parsePoint(rows->getDatas(row, "PathPoint")));
        points.emplace_back(position.x, position.y, isMarked("IsDestination"), isMarked("IsCross"));
    }
    return points;
}

void MapController::setupPathPoints(const std::vector<PathPoint>& points, Node* target) {
    points_ = points;
    target_ = target;
    if (hasPoint(currentPointIndex_)) setCarPosition(points_[currentPointIndex_]);
}

void MapController::setCarPosition(const PathPoint& point) {
    if (target_) target_->setPosition(point.getPosition());
}

void MapController::setCurrentTargetState(TargetState state) {
    // The new state is stored before the callback runs, so the callback can read it from the
    // controller. Repeated states are not reported.
    if (std::exchange(currentTargetState_, state) != state) callIfSet(turnCall_, this);
}

void MapController::moveToPoint(int destination) {
    if (moving_ || !target_) return;
    // An unknown destination yields the number of points, which hasPoint() turns down.
    if (!hasPoint(currentPointIndex_) || !hasPoint(getButtonIndexInAllPathPoint(destination))) return;
    callIfSet(startCall_, this);
    moving_ = true;

    std::vector<PathPoint> walk;
    getShortestPath(destination, walk);
    std::vector<Action*> steps;
    // When the figure is already there, the walk is a single point and this loop adds nothing; the
    // closing call still runs, so the stop callback comes all the same.
    for (size_t next = 1; next < walk.size(); ++next) {
        const PathPoint &from = walk[next - 1], &to = walk[next];
        steps.push_back(turnAround(from, to));
        // Time is distance over speed, which keeps the pace even: 300 units at 100 a second take 3
        // seconds. A speed set during a walk counts from the next one.
        steps.push_back(moveTo(from.getPosition().distanceTo(to.getPosition()) / targetSpeed_, to.getPosition()));
    }
    steps.push_back(call([self = Weak<MapController>(this)] {
        if (self) self->moveFinish();
    }));
    target_->run(sequence(steps));
}

int MapController::getButtonIndexInAllPathPoint(int destination) const {
    int count = 0;
    for (auto point = points_.begin(); point != points_.end(); ++point) {
        // Searches just the points before this one. If destinations stand in the order P Q P R,
        // the second P is not counted and R is number 3.
        const bool isFirstVisit = std::find(points_.begin(), point, *point) == point;
        if (point->getIsDestination() && isFirstVisit && ++count == destination) {
            return static_cast<int>(point - points_.begin());
        }
    }
    return static_cast<int>(points_.size());
}

void MapController::getShortestPath(int destination, std::vector<PathPoint>& walk) {
    const int end = getButtonIndexInAllPathPoint(destination);
    // The index moves to the end before the walk starts. Both indices must have been checked by
    // the caller, since they are used as offsets below.
    const int start = std::exchange(currentPointIndex_, end);
    // From 5 to 2 this copies points 2 to 5, both ends included, and the reversal then gives 5 4 3
    // 2.
    walk.assign(points_.begin() + std::min(start, end), points_.begin() + std::max(start, end) + 1);
    if (end < start) std::ranges::reverse(walk);
    cutLoops(walk);
}

Action* MapController::turnAround(const PathPoint& from, const PathPoint& to) {
    return call([self = Weak<MapController>(this), state = directionOf(to.getPosition() - from.getPosition())] {
        if (self) self->setCurrentTargetState(state);
    });
}

void MapController::moveFinish() {
    // Cleared before the callback; otherwise a walk started from there would be refused.
    moving_ = false;
    callIfSet(stopCall_, this);
}

}  // namespace pearl
