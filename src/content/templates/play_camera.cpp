#include "content/templates/play_camera.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit/camera/camera_object_fader.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_controller.h"

namespace zv::content {
namespace {

using namespace Kelvro;

/// Sights lie under the HUD and every menu.
constexpr int kSightOrder = -100;
/// Nearer than the camera ever gets to a wall.
constexpr float kNearPlane = 0.06f;
/// Narrow enough for a rival across the field to be read on a phone.
constexpr float kFieldOfView = 52;
/// Of what gets in the way, the player included.
constexpr float kGhostOpacity = 0.3f;

/// Our fighters have big heads and carry hoppers, so the camera stands well back and to the side of them.
CameraStates OverTheShoulder() {
    CameraStates states;
    states.Default = {{0.9f, 0.35f, -4}, {0, 1.75f, 0}, kFieldOfView};
    states.Aim = {{1.02f, 0.35f, -3.6f}, {0, 1.75f, 0}, kFieldOfView};
    states.Melee = {{0.5f, 0.2f, -4}, {0, 1.8f, 0}};
    states.Crouch = {{1.02f, 0.4f, -3.4f}, {0, 1.45f, 0}, kFieldOfView};
    states.LowCover = {{0.95f, 0.2f, -3.7f}, {0, 1.6f, 0}};
    states.LowCoverGrenade = {{0.7f, 0.2f, -3}, {0, 1.8f, 0}};
    states.TallCover = {{0.8f, 0, -2.8f}, {0, 1.7f, 0}};
    states.TallCoverBack = {{0.8f, 0, -2.2f}, {0, 1.7f, 0}};
    states.Corner = {{1.35f, 0, -2.8f}, {0, 1.7f, 0}};
    states.Climb = states.Aim;
    states.Dead = {{0, 0.6f, -3.8f}, {0, 0.7f, 0}};
    states.Zoom = {{0.8f, 0.65f, -3.2f}, {}, 44, Pivot::rightShoulder};
    states.LowCornerZoom = {{1.3f, 0, -2.5f}, {0, 1.4f, 0}, 48};
    states.TallCornerZoom = {{1.3f, 0, -2.5f}, {0, 1.7f, 0}, 48};
    return states;
}

CrosshairSettings Mark(const std::string& picture) {
    CrosshairSettings settings;
    settings.Sprites = {ui::Sprite::Picture(picture)};
    settings.Scale = 1;
    settings.LowAngle = 4.5f;
    settings.HighAngle = 7;
    settings.Adaptation = 5;
    return settings;
}

/// A hidden picture on an overlay of its own, measured in pixels.
Ref<ui::Image> AddSight(Ref<Object> owner, const std::string& name) {
    Object& overlay = ui::NewFrame(name, owner)->object();
    ui::Canvas& canvas = *overlay.Add<ui::Canvas>();
    canvas.order = kSightOrder;
    canvas.referenceSize = {};
    Object& picture = ui::NewFrame("Picture", overlay)->object();
    picture.SetActive(false);
    return picture.Add<ui::Image>();
}

}  // namespace

Ref<ThirdPersonCamera> BuildPlayCamera() {
    const Ref<Object> root = NewTemplate("Play camera");
    Camera& lens = *root->Add<Camera>();
    lens.isMain = true;
    lens.nearPlane = kNearPlane;
    lens.layers &= ~Layers::Scope;
    root->Add<AudioListener>();
    root->Add<CameraObjectFader>()->Transparency = kGhostOpacity;

    const Ref<ThirdPersonCamera> camera = root->Add<ThirdPersonCamera>();
    camera->States = OverTheShoulder();
    camera->IgnoreObstaclesWhenZooming = false;

    Crosshair& crosshair = *root->Add<Crosshair>();
    crosshair.Default = Mark("crosshair_default");
    crosshair.Pistol = Mark("crosshair_pistol");
    crosshair.Rifle = Mark("crosshair_rifle");
    crosshair.image = AddSight(root, "Crosshair");
    Place(root);
    return camera;
}

void AddScopeOverlay(ThirdPersonController& controller) {
    controller.Scope = AddSight(controller.object(), "Scope");
    controller.Scope->fit = ui::Fit::Cover;
    controller.Scope->object().Get<ui::Frame>()->Fill();
}

}  // namespace zv::content
