/*
 * Moves an index round a list of waypoints and turns it into orders. `Advance` joins the route,
 * waits out a stop or tests for arrival, and returns true only in a frame when a new order is due,
 * so a leg is not ordered again in every frame. After a stop the order comes a frame later,
 * carried over by `forceTake_`.
 */
#include "kit/ai/parts/ai_waypoints.h"

#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {
namespace {

constexpr float kArrivalRadius = 0.65f;
constexpr float kShortestPause = 1.0f / 60;

}  // namespace

void RouteWalker::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToStartVisitingWaypoints, this, &RouteWalker::ToStartVisitingWaypoints);
}

void RouteWalker::ToStartVisitingWaypoints() {
    isVisiting_ = true;
    isWaiting_ = foundWaypoints_ = false;
    waitTime_ = 0;
    if (At(waypoint_)) previousWaypoint_ = waypoint_;
    // No index is held from here on, so the next `Advance` joins again at the nearest point.
    waypoint_ = -1;
    if (running()) AnnounceRoute();
}

void RouteWalker::AnnounceRoute() {
    if (!Waypoints.empty() && !std::exchange(foundWaypoints_, true)) Message(Msg::OnWaypointsFound);
}

void RouteWalker::OnUpdate() {
    if (!isVisiting_ || Waypoints.empty()) return;
    AnnounceRoute();
    if (Advance() && At(waypoint_)) OrderMove(*At(waypoint_));
}

bool RouteWalker::Advance() {
    if (!At(waypoint_)) {
        waypoint_ = NearestWaypoint();
        isWaiting_ = false;
        forceTake_ = true;
    }
    if (isWaiting_) {
        WaitAtStop();
        return false;
    }
    // The flag is used up even when `SetsOffByItself` then says no.
    const bool setsOff = std::exchange(forceTake_, false) && SetsOffByItself();
    const Waypoint point = *At(waypoint_);
    if (Distance(object().position(), point.Position) >= kArrivalRadius) return setsOff;
    // A route of one point is a stop whatever its pause; passing through would lead back to the
    // same point and order it anew every frame.
    isWaiting_ = Waypoints.size() == 1 || point.Pause > kShortestPause;
    isWaiting_ ? Arrive(point) : MoveOn();
    return !isWaiting_;
}

void RouteWalker::WaitAtStop() {
    const Waypoint& stop = *At(waypoint_);
    if (!EndsByItself(stop) || (waitTime_ += Time::delta()) < stop.Pause) return;
    MoveOn();
    forceTake_ = true;
}

void RouteWalker::MoveOn() {
    previousWaypoint_ = waypoint_;
    // Of three points, 2 is followed by 0.
    waypoint_ = waypoint_ + 1 < std::ssize(Waypoints) ? waypoint_ + 1 : 0;
    isWaiting_ = false;
    waitTime_ = 0;
}

const Waypoint* RouteWalker::At(int index) const {
    return index >= 0 && index < std::ssize(Waypoints) ? &Waypoints[index] : nullptr;
}

int RouteWalker::NearestWaypoint() const {
    const auto distance = [&](const Waypoint& point) { return Distance(object().position(), point.Position); };
    return static_cast<int>(std::ranges::min_element(Waypoints, {}, distance) - Waypoints.begin());
}

void AIWaypoints::Receive(const Envelope& envelope) {
    RouteWalker::Receive(envelope);
    if (envelope.Is(Msg::ToStopVisitingWaypoints)) isVisiting_ = false;
}

void AIWaypoints::OrderMove(const Waypoint& point) {
    Message(point.Run ? Msg::ToRunTo : Msg::ToWalkTo, point.Position);
    Message(Msg::ToFaceWalkDirection);
}

void AIWaypoints::Arrive(const Waypoint&) {
    Message(Msg::ToStopMoving);
}

}  // namespace zv::Kelvro
