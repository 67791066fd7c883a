#pragma once

#include <optional>

#include "engine/core/behaviour.h"

namespace zv::Vantor {

/// Puts an enemy that has been off the ground for too long back where it last stood.
class CheckForGround : public Behaviour<CheckForGround> {
public:
    /// It looks once in this many frames.
    int missFrames = 10;
    float waitTimeWhenNotGrounded = 5;

private:
    void OnStart() override { initialPosition_ = object().position(); }
    void OnUpdate() override;

    Vec3 initialPosition_{0};
    std::optional<float> notGroundedTime_;
};

}  // namespace zv::Vantor
