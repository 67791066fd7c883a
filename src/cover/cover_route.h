#pragma once

#include "kit/ai/parts/ai_waypoints.h"

namespace zv::DrumelCoverSystem {

/// What the routes of the player and of the rivals share: a stop lasts until the next order unless it says otherwise,
/// and an order to move on hides the cover just held, which is what makes a fighter let go of it.
class CoverRoute : public Kelvro::RouteWalker {
public:
    Ref<Kelvro::Cover> lastTakenCover;

    void ToStartPatroling() { toldToStartPatroling_ = true; }
    /// Does nothing at a stop that ends by itself, or before it has joined the route.
    void ToMoveToNextPoint();
    /// Null until it has joined the route.
    const Kelvro::Waypoint* GetNextWaypoint() const;
    int waypointIndex() const { return waypoint_; }

protected:
    void Receive(const Envelope& envelope) override;
    bool Advance() override;
    bool EndsByItself(const Kelvro::Waypoint& stop) const override { return stop.shouldConsiderPause; }
    bool SetsOffByItself() const override;

    /// It has been told to go, and the move order follows.
    virtual void SetOff() = 0;
    /// Names the point's cover to the cover taker.
    void TellCover(const Kelvro::Waypoint& point);
    void ShowLastCover(bool shown) const;

private:
    bool toldToStartPatroling_ = false;
};

}  // namespace zv::DrumelCoverSystem
