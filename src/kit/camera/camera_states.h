#pragma once

#include "engine/core/math.h"

namespace zv::Kelvro {

enum class Pivot { constant, rightShoulder, leftShoulder };

/// Where the play camera sits in one situation: at `Offset`, in view space, from a pivot on the character.
struct CameraState {
    Vec3 Offset{0};
    Vec3 ConstantPivot{0};
    float FOV = 60;
    Kelvro::Pivot Pivot = Pivot::constant;
    Vec3 Orientation{0};
    /// The limits of the view's elevation: negative looks down.
    float MinAngle = -65;
    float MaxAngle = 45;

    /// The same framing over the other shoulder.
    CameraState Mirrored() const {
        CameraState other = *this;
        other.Offset.x = -Offset.x;
        other.ConstantPivot.x = -ConstantPivot.x;
        other.Orientation.y = -Orientation.y;
        if (Pivot == Pivot::rightShoulder) other.Pivot = Pivot::leftShoulder;
        if (Pivot == Pivot::leftShoulder) other.Pivot = Pivot::rightShoulder;
        return other;
    }
};

struct CameraStates {
    CameraState Default{{0.64f, 0.1f, -2.5f}, {0, 2, 0}};
    CameraState Aim{{0.75f, -0.25f, -1.7f}, {0, 2, 0}};
    CameraState Melee{{0.3f, -0.3f, -4}, {0, 2, 0}};
    CameraState Crouch{{0.75f, -0.8f, -1}, {0, 2, 0}};
    CameraState LowCover{{0.5f, -0.3f, -1.5f}, {0, 1.75f, 0}};
    CameraState LowCoverGrenade{{0.23f, -0.23f, -2.2f}, {0, 2, 0}};
    CameraState TallCover{{0.5f, -0.8f, -1.5f}, {0, 2, 0}};
    CameraState TallCoverBack{{0.65f, -0.2f, -1.5f}, {0, 1.6f, 0}};
    CameraState Corner{{1.2f, -0.2f, -2.4f}, {0, 1.75f, 0}};
    CameraState Climb{{0.75f, -0.25f, -1.7f}, {0, 2, 0}};
    CameraState Dead{{0, 1, -2.5f}, {0, 0, 0}};
    CameraState Zoom{{0.5f, 0.15f, -1}, {0, 0, 0}, 40, Pivot::rightShoulder};
    CameraState LowCornerZoom{{1.2f, -0.2f, -1.2f}, {0, 1.35f, 0}, 40};
    CameraState TallCornerZoom{{0.8f, -0.2f, -1.2f}, {0, 1.75f, 0}, 40};
};

}  // namespace zv::Kelvro
