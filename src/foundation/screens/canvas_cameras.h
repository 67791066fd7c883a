#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Canvas;
}

namespace zv::VantorUI {

/// Holds the camera that all menus share, for the whole run.
class CanvasCameraManager : public Behaviour<CanvasCameraManager> {
public:
    static inline Ref<CanvasCameraManager> instance;

    Ref<Object> UICamera;

    void SetCanvasCamera(ui::Canvas& canvas) const;

private:
    void OnCreate() override;
};

/// Draws the canvas on its object with the shared camera, so that it can hold models.
class CanvasConnector : public Behaviour<CanvasConnector> {
private:
    void OnEnable() override;
};

/// Switches the shared camera off while a screen with a camera of its own is shown.
class UICameraEnabler : public Behaviour<UICameraEnabler> {
public:
    Ref<Object> uiCameraHolder;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv::VantorUI
