#pragma once

#include <optional>

#include "engine/core/global.h"
#include "kit/ai/extras/transition_move_path.h"

namespace zv::Kelvro {
class CharacterMotor;
}

namespace zv::Activity::FlagCapture {

/// Runs the player down the track and slides it from lane to lane. The track holds a disabled one with the settings,
/// and each player gets a copy. The run goes along x, and the lanes differ in z.
class PlayerMovement : public Behaviour<PlayerMovement, LaneRunner> {
public:
    /// For each route point, how far one side lane lies from the middle. The other ends at a `LaneShiftStopper`.
    std::vector<float> displacements;
    /// The middle lane's z.
    float middleLaneOffset = -22.9f;
    /// Below this height the runner has fallen off.
    float minHightForFail = 0;
    /// The fire zone, and where the runner carries it.
    Ref<Object> bulletRange;
    Vec3 offset;

    /// The last checkpoint passed.
    Vec3 pointOfRevival;
    /// A slide is under way, to the left for -1 and to the right for 1.
    bool shiftLane = false;
    int pressedButtonIndex = 1;
    bool checkPlayerFall = true;

    /// The player's; empty outside the run.
    static Ref<PlayerMovement> OfPlayer();

    bool canChangeTrack() const { return !shiftLane; }

    void startTransitionPath() override;
    void SetPlayerMovement() override;
    /// One lane to the left for -1, or to the right for 1.
    void ChangeTrack(int index);
    bool ShouldChangeTrack(const Track& trackPoints) const;

    // These two put the runner down on the middle lane, from where it runs on a second later.
    void SetPlayerPosToPoint(int spawnPoint);
    void SetPlayerPosToLastPoint();
    /// A short cut to just before the end.
    void SetPlayerPosToLastPointOfPath();
    /// Stands it at the end of its lane.
    void HaltAtEnd();
    void SetCelebrationLookAt();

private:
    void OnPhysicsStep() override;
    void Slide();
    void WatchForFall();
    void PutDown(Vec3 point, float height);
    void StandAt(Vec3 position);

    Ref<Kelvro::CharacterMotor> motor_;
};

/// A barrier along a side lane, which ends the slide of a runner who meets it.
class LaneShiftStopper : public Behaviour<LaneShiftStopper> {
private:
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;
};

/// Changes lane on a sideways swipe anywhere on the screen. The mouse counts as a finger.
class SwipeManager : public Behaviour<SwipeManager> {
public:
    /// What happened this frame.
    struct Gestures {
        bool tap = false, swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
    };
    static inline Global<Gestures> gestures;

    bool canSwipe = true;

    void OnChangeTrack(int index);
    void EnableSwipe() { canSwipe = true; }
    /// Ends the drag: the next swipe needs a new touch.
    void Reset() { startTouch_.reset(); }

private:
    void OnDisable() override { Reset(); }
    void OnUpdate() override;
    void Recognise(Vec2 swipeDelta);

    /// Empty unless a finger is dragging.
    std::optional<Vec2> startTouch_;
};

}  // namespace zv::Activity::FlagCapture
