#pragma once

#include "engine/core/behaviour.h"
#include "kit/ai/parts/ai_waypoints.h"

namespace zv {
class VirtualCamera;
}

namespace zv::Kelvro {
class ThirdPersonCamera;
}

namespace zv::DrumelCoverSystem {

class AIWaypointsForPlayer;

/// On the input disabler. Switching that on hands the player to the AI parts and starts the follow camera; switching it
/// off gives the player back.
class PlayerFollowerVCamManager : public Behaviour<PlayerFollowerVCamManager> {
public:
    Ref<Object> PlayerFollowerVcam;
    Ref<AIWaypointsForPlayer> waypointsForPlayer;
    Ref<Kelvro::ThirdPersonCamera> playerCamera;
    /// The disabler is only blocking the input while the player is pushed back into cover.
    bool isEnabledByCoverChecker = false;

    /// From the start of a run until the player has the controls again.
    bool IsRunUnderWay() const { return isRunUnderWay_; }
    /// Makes the follow camera follow that character.
    void Watch(Object& player);
    /// Shows the view that a run from that point opens with, so that the level does not begin with a cut.
    void FrameStart(const Kelvro::Waypoint& start) const;
    void AttachCamera() const;
    void DetachCamera() const;
    /// Detaches it, and calls off whatever the run still had in store for it.
    void HoldCamera();
    /// Carries on with a run that the player's death has interrupted.
    void ResumeAfterRevive();

    void TellPlayerToMove();
    void StartTransition();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsPlayerDead() const;
    void TakeOver();
    void HandBack();
    void SwitchAutopilot(bool on) const;
    void SetAimRange() const;
    void StartFirstRun();
    void StartLaterRun();
    void SendPlayerAfter(float delay);
    void SetVCamFollowAndLookAtTargets();
    void SetVCamInitialFollowAndLookAtTargets();
    void FollowAfter(float delay, Vec3 offset);
    void LookAtAfter(float delay, Vec3 offset);
    VirtualCamera& virtualComp() const;

    Ref<Object> player_;
    /// The point that the run starts from; it directs the camera.
    Kelvro::Waypoint currentWayPoint_;
    bool enterance_ = true;
    bool isRunUnderWay_ = false;
    bool shouldLerp_ = false;
    float lerpTime_ = 0;
    SequenceId transition_{}, follow_{}, lookAt_{};
};

}  // namespace zv::DrumelCoverSystem
