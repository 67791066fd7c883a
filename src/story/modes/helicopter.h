#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv::Vantor {

/// Drifts a helicopter to and fro: along the roofs in the roof-top elimination, and up and down in flag protection.
class HelicopterMovement : public Behaviour<HelicopterMovement> {
public:
    /// Before its passenger and the camera that follows them.
    static constexpr int kUpdateOrder = -10;

    Vec3 start;
    Vec3 end;
    bool movingForward = false;
    /// Seconds for each metre.
    float divider = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Turns a rotor about its up axis.
class HelicopterSpin : public Behaviour<HelicopterSpin> {
private:
    void OnUpdate() override;
};

/// Picks a livery and a rope each time it is enabled.
class HelicopterRandomTexture : public Behaviour<HelicopterRandomTexture> {
public:
    std::vector<TexturePtr> heliTexture;
    MaterialPtr heliMat;
    std::vector<TexturePtr> ropeTexture;
    MaterialPtr ropeMat;

private:
    void OnEnable() override;
};

/// Marks the place on a helicopter where the player goes.
class HeliPlayerSetup : public Behaviour<HeliPlayerSetup> {};

/// Points the virtual camera beside it at the roof-top's real player.
class BOSSCutSceneConnector : public Behaviour<BOSSCutSceneConnector> {
private:
    void OnEnable() override;
};

}  // namespace zv::Vantor
