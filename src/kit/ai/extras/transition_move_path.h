#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class AIAim;
class AIMovement;
}  // namespace zv::Kelvro

namespace zv {

/// Runs a computer-driven character along one of three lanes of waypoints, which lie side by side.
class TransitionMovePath : public Behaviour<TransitionMovePath> {
public:
    using Track = std::vector<Ref<Object>>;

    Track middleTrack;
    Track leftTrack;
    Track rightTrack;
    /// Local positions, for the two resets.
    Vec3 from;
    Vec3 to;
    bool runOnStart = true;

    bool startMovement() const { return startMovement_; }
    /// -1 is the left lane and 1 the right.
    int currentTrack() const { return currentTrack_; }

    /// Switches auto fire off, and leaves it so.
    void startTransitionPath();
    /// One lane to the left for -1, or to the right for 1.
    void ChangeTrack(int index);
    void SetPlayerMovement();
    Sequence StartMovement(float wait);
    Sequence StopMovement(float wait);
    void resetPositionToBegin() { object().SetLocalPosition(from); }
    void resetPositionToEnd() { object().SetLocalPosition(to); }

private:
    void OnEnable() override;
    void OnUpdate() override;
    const Track& waypointArray() const;
    void SetPointsYAxis();

    Ref<Kelvro::AIMovement> movement_;
    Ref<Kelvro::AIAim> aim_;
    bool startMovement_ = false;
    std::size_t currentDestinationIndex_ = 0;
    int currentTrack_ = 0;
};

}  // namespace zv
