#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/scene/map/PathPoint.h"
#include "engine/scene/Node.h"

namespace pearl {

/// Walks a figure along one chain of points that covers all the map's paths, leaving out the chain's detours.
class MapController final : public Node {
public:
    /// The way the figure is going. Straight up or down counts as left, level as down.
    enum class TargetState { NotWalked, RightUp, LeftDown, LeftUp, RightDown };
    using Callback = std::function<void(MapController*)>;

    /// Both stand the target on the first point, if there is one.
    static MapController* create(const std::string& table, Node* target);
    static MapController* create(const std::vector<PathPoint>& points, Node* target);

    /// Destinations count from 1, in the order in which the chain first reaches them. Does nothing during a walk, or
    /// for a destination that is not there.
    void moveToPoint(int destination);

    bool hasPath() const { return !points_.empty(); }
    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    /// During a walk, the point at which it will end.
    int getCurrentPointIndex() const { return currentPointIndex_; }
    void setCurrentPointIndex(int index) { currentPointIndex_ = index; }
    /// Units a second.
    float getTargetSpeed() const { return targetSpeed_; }
    void setTargetSpeed(float speed) { targetSpeed_ = speed; }
    TargetState getCurrentTargetState() const { return currentTargetState_; }
    /// A change is reported to the turn callback.
    void setCurrentTargetState(TargetState state);

    const Callback& getStartCall() const { return startCall_; }
    void setStartCall(Callback callback) { startCall_ = std::move(callback); }
    const Callback& getTurnCall() const { return turnCall_; }
    void setTurnCall(Callback callback) { turnCall_ = std::move(callback); }
    /// It may start the next walk.
    const Callback& getStopCall() const { return stopCall_; }
    void setStopCall(Callback callback) { stopCall_ = std::move(callback); }

private:
    static std::vector<PathPoint> parseCSVFile(const std::string& table);

    void setupPathPoints(const std::string& table, Node* target) { setupPathPoints(parseCSVFile(table), target); }
    void setupPathPoints(const std::vector<PathPoint>& points, Node* target);
    bool hasPoint(int index) const { return index >= 0 && index < std::ssize(points_); }
    void setCarPosition(const PathPoint& point);
    /// The number of points when there is no such destination.
    int getButtonIndexInAllPathPoint(int destination) const;
    void getShortestPath(int destination, std::vector<PathPoint>& walk);
    Action* turnAround(const PathPoint& from, const PathPoint& to);
    void moveFinish();

    Weak<Node> target_;
    bool moving_ = false;
    int currentPointIndex_ = 0;
    TargetState currentTargetState_ = TargetState::NotWalked;
    std::vector<PathPoint> points_;
    float targetSpeed_ = 200;
    Callback startCall_;
    Callback turnCall_;
    Callback stopCall_;
};

}  // namespace pearl
