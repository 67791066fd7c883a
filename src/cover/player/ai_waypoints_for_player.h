#pragma once

#include "cover/cover_route.h"

namespace zv::DrumelCoverSystem {

class PlayerFollowerVCamManager;

/// Leads the player along the level's route: it calls up each batch, takes each cover, brings the camera back over the
/// shoulder and hands over the controls. On a level's template it only holds the route.
class AIWaypointsForPlayer : public Behaviour<AIWaypointsForPlayer, CoverRoute> {
public:
    bool IsOnLastWaypoint() const { return isOnLastWaypoint_; }
    /// Whether a fight lies beyond the point it is at.
    bool HasFightAhead() const;
    /// A route whose first point is marked for testing stands still, unless that says otherwise.
    bool MayMove() const { return !Waypoints.empty() && (!Waypoints[0].isTesting || Waypoints[0].shouldMove); }
    /// For a follower that woke without a route.
    void TakeLevelRoute();
    /// Repeats the order to move, which a death cancels.
    void ResumeRun();
    void StopCameraReturn() { isReturningCamera_ = false; }
    /// Wakes the rivals of the new batch, one after another.
    void SetEnemiesFireOn() { StartTask(ArmBatch()); }

private:
    /// The follow camera's way back to the play camera.
    struct Glide {
        Vec3 startPosition;
        Quat startRotation;
        Vec3 endPosition;
        Quat endRotation;
        float lerpTime = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OrderMove(const Kelvro::Waypoint& point) override;
    void Arrive(const Kelvro::Waypoint& point) override;
    void SetOff() override;

    void SendMove(const Kelvro::Waypoint& point);
    void ToMove();
    Sequence GenerateNPC(int noOfEnemies);
    void TakeCover();
    static Sequence ArmBatch();

    void EnabInputDisabler();
    void DisabInputDisabler();
    void BeginGlide();
    void ReturnCamera();
    void DisableObjects();

    Ref<PlayerFollowerVCamManager> playerFollowerVCamManager_;
    int fromWaypoint_ = 0;
    bool isOnLastWaypoint_ = false;
    Glide glide_;
    bool isReturningCamera_ = false;
    /// The play camera shifts while the player settles, so the follow camera aims for it twice.
    bool isSecondTime_ = false;
};

}  // namespace zv::DrumelCoverSystem
