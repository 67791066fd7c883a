/*
 * Fits 3D objects and widgets to the menu layout. One component moves its object behind a widget
 * on each late update, one scales grid cells at start or on request, and one registers child
 * toggles with a group on request.
 */
#include "foundation/screens/layout_aids.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "foundation/screens/canvas_cameras.h"

namespace zv {
namespace {

// The parent heights at which cells have their own size, and half as much again.
constexpr float kPlainHeight = 504.5125f;
constexpr float kTallHeight = 749.1995f;

// A linear map that runs on past both ends. With the heights above, 626.856 lies midway and gives
// a factor of 1.25; a smaller parent than the plain height gives less than 1.
float ScaleValueToOtherScaleUnClamped(float value, float minInput, float maxInput, float minOutput, float maxOutput) {
    return (value - minInput) / (maxInput - minInput) * (maxOutput - minOutput) + minOutput;
}

}  // namespace

void UITo3DAnchor::OnStart() {
    using VantorUI::CanvasCameraManager;
    const Ref<CanvasCameraManager> manager =
        CanvasCameraManager::instance ? CanvasCameraManager::instance : Find<CanvasCameraManager>();
    if (manager) cam_ = manager->UICamera->Get<Camera>();
}

void UITo3DAnchor::OnLateUpdate() {
    if (!uiObject || !cam_) return;
    // Sends a ray from the camera through the widget to the plane at the object's current z. A ray
    // parallel to that plane divides by zero and a plane behind the origin gives a negative
    // distance; either way the object stays where it was.
    const Ray ray = cam_->ScreenRay(cam_->WorldToScreen(uiObject->position()));
    const float distance = (object().position().z - ray.origin.z) / ray.direction.z;
    if (!std::isfinite(distance) || distance < 0) return;
    object().SetPose(ray.At(distance) + positionOffset, Euler(rotationOffset));
    object().SetLocalScale(scaleOffset);
}

void DynamicGridLayoutCellSize::AdjustCellSize() {
    ui::LayOutNow(object());
    const float height = object().parent()->Get<ui::Frame>()->bounds().size().y;
    const float factor = ScaleValueToOtherScaleUnClamped(height, kPlainHeight, kTallHeight, 1, 1.5f);
    // Scaled from the initial size, not the current one, so repeated calls do not compound.
    object().Get<ui::GridLayout>()->cellSize = initialCellSize * factor;
}

void ToggleGroupAdder::AddTogglesFromChild() {
    const Ref<ui::ToggleGroup> toggleGroup = object().Get<ui::ToggleGroup>();
    if (!toggleGroup) return;
    for (const Object* child : object().children()) {
        if (const Ref<ui::Toggle> toggle = child->Get<ui::Toggle>()) toggleGroup->Register(toggle);
    }
}

}  // namespace zv
