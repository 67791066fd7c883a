/*
 * Lends one camera that outlives scene changes to the menus' canvases. The manager publishes
 * itself on creation, connectors take its camera as they are enabled, and a screen with its own
 * camera switches the manager's whole object off meanwhile.
 */
#include "foundation/screens/canvas_cameras.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace zv::VantorUI {

void CanvasCameraManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void CanvasCameraManager::SetCanvasCamera(ui::Canvas& canvas) const {
    canvas.camera = UICamera->Get<Camera>();
}

void CanvasConnector::OnEnable() {
    ui::Canvas& canvas = *object().Get<ui::Canvas>();
    // Without a manager the canvas falls back to overlay mode; one that already has a camera keeps
    // it.
    if (!CanvasCameraManager::instance) {
        canvas.mode = ui::CanvasMode::Overlay;
    } else if (!canvas.camera) {
        canvas.mode = ui::CanvasMode::Camera;
        CanvasCameraManager::instance->SetCanvasCamera(canvas);
    }
}

void UICameraEnabler::OnEnable() {
    if (const Ref<CanvasCameraManager> manager = Find<CanvasCameraManager>()) uiCameraHolder = manager->object();
    if (uiCameraHolder) uiCameraHolder->SetActive(false);
}

void UICameraEnabler::OnDisable() {
    if (uiCameraHolder) uiCameraHolder->SetActive(true);
}

}  // namespace zv::VantorUI
