#pragma once

#include "engine/core/behaviour.h"

namespace zv {

/// Keeps the models and trails of its tree in the colour of its object's `PaintDecal`, and throws droplets of that
/// colour where its `SurfacePainter` lands.
class PaintBall : public Behaviour<PaintBall> {
public:
    /// A one-shot particle effect that sprays along +z; copies are pooled.
    Ref<Object> droplets;

private:
    void OnCreate() override;
    void OnEnable() override { shown_ = kClear; }
    void OnLateUpdate() override;
    void ThrowDroplets();

    Color shown_ = kClear;
};

}  // namespace zv
