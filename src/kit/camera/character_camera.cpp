/*
 * Reports a change of a camera's target by message, then by event.
 */
#include "kit/camera/character_camera.h"

#include "engine/render/camera.h"

namespace zv::Kelvro {

bool BaseCamera::CheckTargetChange() {
    if (Target == cachedTarget_) return false;
    // Stored first, so that a handler which checks again sees no change.
    cachedTarget_ = Target;
    object().Send(Msg::OnTargetChange);
    TargetChanged();
    return true;
}

Ref<Camera> CameraManager::Main() {
    return Camera::Main();
}

}  // namespace zv::Kelvro
