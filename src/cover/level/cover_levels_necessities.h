#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv {
class VirtualCamera;
}

namespace zv::Kelvro {
class ThirdPersonCamera;
}

namespace zv::DrumelCoverSystem {

/// What the pieces of a cover level share, and the one gate through which a run to the next cover is started.
class CoverLevelsNecessities : public Behaviour<CoverLevelsNecessities> {
public:
    static inline Ref<CoverLevelsNecessities> instance;

    /// A set piece is showing the last rival of a batch, and the next run waits for it.
    bool isShowingLastNPCOfBatchDeathTransition = false;
    /// The next balloon escape is to be watched by the camera.
    bool shouldShowBalloonEscapeTransition = false;
    Ref<Object> player;
    /// While it is active the player's input is ignored. It carries the `PlayerFollowerVCamManager`.
    Ref<Object> inputDisabler;
    /// The follow camera.
    Ref<VirtualCamera> vCam;
    Ref<Kelvro::ThirdPersonCamera> playerCamera;
    /// Spawned, and not yet told to open fire.
    std::vector<Ref<Object>> currentBatchNPCList;

    /// Sends the player on to the next cover: now, or as soon as the input is free again.
    void RequestRun();
    /// The input has just been given back.
    void StartPendingRun();
    /// A set piece is over: the run starts a moment later.
    void SetCameraForNextWaypoint();
    /// Tells the rivals within earshot where the player is.
    void AlertToPlayer() const;

private:
    void OnCreate() override { instance = self(); }
    Sequence EndTransition();

    bool hasPendingRun_ = false;
};

}  // namespace zv::DrumelCoverSystem
