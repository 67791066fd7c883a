#pragma once

#include "engine/render/camera.h"

namespace zv {

/// Keeps its object above and ahead of the main camera, so that a small patch of weather seems to fill the world.
class CameraFollower : public Behaviour<CameraFollower> {
public:
    /// Just before the emitters.
    static constexpr int kUpdateOrder = 999;

    float above = 6;
    float ahead = 7;

private:
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Object& eye = camera->object();
        object().SetPosition(eye.position() + kUp * above + Flat(eye.forward()) * ahead);
    }
};

}  // namespace zv
