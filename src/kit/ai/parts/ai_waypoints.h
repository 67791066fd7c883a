#pragma once

#include <vector>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Cover;

/// A point of a route. A patrol reads only `Position`, `Run` and `Pause`; the rest directs a cover level.
struct Waypoint {
    bool isTesting = false;
    bool shouldMove = false;
    Vec3 Position;
    bool Run = false;
    bool Crouch = false;
    /// Seconds. A point without a pause is passed through.
    float Pause = 0;
    /// The stop ends by itself after `Pause`.
    bool shouldConsiderPause = false;
    bool generateEnemies = false;
    int noOfEnemies = 0;
    bool takeCover = false;

    // Where the play camera looks at this stop, and how far it may turn, in degrees.
    float horizontal = 0;
    float vertical = 0;
    bool useCustomHorizontalAngles = false;
    float horizontalMin = 0;
    float horizontalMax = 0;
    bool useCustomVerticalAngles = false;
    float verticalMin = 0;
    float verticalMax = 0;
    Ref<Kelvro::Cover> Cover;

    // The follow camera on the run to this point.
    bool useCustomSettings = false;
    bool shouldChangeVCamInitialTransform = false;
    Vec3 VCamInitialPos;
    Vec3 VCamInitialRot;
    bool shouldSetInitialFollow = false;
    Vec3 initialFollowOffset;
    float initialFollowDelay = 0;
    bool shouldSetInitialLookAt = false;
    Vec3 initialLookAtOffset;
    float initialLookAtDelay = 0;
    bool dontTansition = false;
    float delayBeforeTansition = 0;
    Vec3 VcamPosition;
    Vec3 VcamRotation;
    float transitionSpeed = 0;
    bool shouldSetPlayerMoveDelay = false;
    float playerMoveDelay = 0;
    bool shouldSetFollow = false;
    Vec3 followOffset;
    float followDelay = 0;
    bool shouldSetLookAt = false;
    Vec3 lookAtOffset;
    float looKAtDelay = 0;
};

/// Keeps its place on a route, which it joins at the nearest point and goes round for ever. A leaf says what moving
/// and arriving mean.
class RouteWalker : public AIBase {
public:
    std::vector<Waypoint> Waypoints;

    void ToStartVisitingWaypoints();
    /// Null until it has joined the route.
    const Waypoint* GetCurrentWaypoint() const { return At(waypoint_); }

protected:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    virtual void OrderMove(const Waypoint& point) = 0;
    virtual void Arrive(const Waypoint& point) = 0;
    /// Whether a stop is over once its pause has passed.
    virtual bool EndsByItself(const Waypoint&) const { return true; }
    /// Whether it sets off unasked on joining the route, and after a stop.
    virtual bool SetsOffByItself() const { return true; }
    /// One frame on the route; true when a move order is due.
    virtual bool Advance();

    const Waypoint* At(int index) const;
    void MoveOn();

    bool isVisiting_ = false;
    bool isWaiting_ = false;
    int waypoint_ = -1;
    int previousWaypoint_ = 0;

private:
    void AnnounceRoute();
    void WaitAtStop();
    int NearestWaypoint() const;

    float waitTime_ = 0;
    bool forceTake_ = true;
    bool foundWaypoints_ = false;
};

/// A patrol, for as long as the brain is calm.
class AIWaypoints : public Behaviour<AIWaypoints, RouteWalker> {
private:
    void Receive(const Envelope& envelope) override;
    void OrderMove(const Waypoint& point) override;
    void Arrive(const Waypoint& point) override;
};

}  // namespace zv::Kelvro
