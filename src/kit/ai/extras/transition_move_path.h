#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class AIAim;
class AIMovement;
}  // namespace zv::Kelvro

namespace zv {

/// Runs a character along one of three lanes of waypoints, which lie side by side. A leaf decides how it sets off and
/// how it gets from one lane to the next.
class LaneRunner : public Component {
public:
    using Track = std::vector<Ref<Object>>;

    Track middleTrack;
    Track leftTrack;
    Track rightTrack;
    bool runOnStart = true;

    bool startMovement() const { return startMovement_; }
    /// -1 is the left lane and 1 the right.
    int currentTrack() const { return currentTrack_; }
    const Track& waypointArray() const { return Lane(currentTrack_); }

    virtual void startTransitionPath() = 0;
    /// Orders the run to the current waypoint.
    virtual void SetPlayerMovement() = 0;
    Sequence StartMovement(float wait);
    Sequence StopMovement(float wait);

protected:
    void OnEnable() override;

    const Track& Lane(int track) const;
    /// Takes the character's mover and aim, and gives the first order.
    void SetOff();
    /// On reaching the current waypoint, runs on to the next or ends the run.
    void FollowRoute();

    Ref<Kelvro::AIMovement> movement_;
    Ref<Kelvro::AIAim> aim_;
    bool startMovement_ = false;
    std::size_t currentDestinationIndex_ = 0;
    int currentTrack_ = 0;
};

/// A computer-driven runner, which hops from lane to lane.
class TransitionMovePath : public Behaviour<TransitionMovePath, LaneRunner> {
public:
    /// Local positions, for the two resets.
    Vec3 from;
    Vec3 to;
    /// How far one lane lies from the next.
    float laneWidth = 5;

    /// Holds auto fire off while the runner is about; the player's saved choice is left alone.
    void startTransitionPath() override;
    void SetPlayerMovement() override;
    /// One lane to the left for -1, or to the right for 1.
    void ChangeTrack(int index);
    void resetPositionToBegin() { object().SetLocalPosition(from); }
    void resetPositionToEnd() { object().SetLocalPosition(to); }

private:
    void OnDisable() override;
    void OnUpdate() override { FollowRoute(); }
    void SetPointsYAxis();
};

}  // namespace zv
