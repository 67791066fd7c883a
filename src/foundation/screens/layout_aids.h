#pragma once

#include "engine/core/behaviour.h"

namespace zv {

class Camera;

/// Keeps its object behind a widget, as the menus' camera sees them, at its own depth.
class UITo3DAnchor : public Behaviour<UITo3DAnchor> {
public:
    Ref<Object> uiObject;
    Vec3 positionOffset;
    Vec3 rotationOffset;
    Vec3 scaleOffset{1};

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> cam_;
};

/// Scales the cells of the grid on its object with the height of its parent.
class DynamicGridLayoutCellSize : public Behaviour<DynamicGridLayoutCellSize> {
public:
    /// For a parent about 500 high.
    Vec2 initialCellSize;

    void AdjustCellSize();

private:
    void OnStart() override { AdjustCellSize(); }
};

class ToggleGroupAdder : public Behaviour<ToggleGroupAdder> {
public:
    /// Puts the toggles of its object's children into the group on its object.
    void AddTogglesFromChild();
};

}  // namespace zv
