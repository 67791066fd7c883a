#include "combat/looks/far_body.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace zv::Vantor {
namespace {

/// How tall the fighter stands on the main camera's screen, scaled to 720 lines; infinite when there is no camera.
/// Beside or behind the camera only its shadow can show, and it is judged by its distance as if it stood straight
/// ahead, so that a team mate at the player's back casts the lighter body's shadow too.
float HeightOnScreen(const Object& fighter) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return INFINITY;
    const Vec3 feet = camera->WorldToViewport(fighter.position());
    const Vec3 head = camera->WorldToViewport(fighter.position() + kUp * FarBody::kHeight);
    if (feet.z > 0 && head.z > 0) return std::abs(head.y - feet.y) * 720;
    const float distance = Length(fighter.position() + kUp * (FarBody::kHeight / 2) - camera->object().position());
    const float seen = 2 * camera->HalfExtentAt(distance, camera->aspect()).y;
    return seen > 0 ? FarBody::kHeight / seen * 720 : INFINITY;
}

}  // namespace

void FarBody::OnStart() {
    // The lighter meshes are made on the first call, which had better be now than in the middle of a fight.
    if (lighterMesh)
        for (const Ref<Model>& model : object().GetAllInTree<Model>(Inactive::Include)) lighterMesh(model->mesh);
    Show(isFar_);
}

void FarBody::OnLateUpdate() {
    const float height = HeightOnScreen(object());
    Show(isFar_ ? height < kNearAbove : height < kFarBelow);
}

void FarBody::Show(bool far) {
    if (!body || parts.empty() || !parts.front()) return;
    if (far != isFar_) Lighten(far);
    isFar_ = far;
    const SkinnedModel& look = *parts.front();
    body->material = look.material;
    body->tint = look.tint;
    body->opacity = look.opacity;
    body->outline = look.outline;
    body->castsShadow = look.castsShadow;
    body->takesPaint = look.takesPaint;
    // Both bodies run, so that paint lands on the one that is out of sight too.
    const int shown = object().layer();
    const auto put = [](const Ref<SkinnedModel>& model, int layer) {
        if (model && model->object().layer() != layer) model->object().SetLayer(layer);
    };
    put(body, far ? shown : kHiddenLayer);
    for (const Ref<SkinnedModel>& part : parts) put(part, far ? kHiddenLayer : shown);
}

// What a small figure holds would throw a shadow thinner than a texel of the shadow map.
void FarBody::Lighten(bool far) {
    for (const Held& held : lightened_) {
        if (!held.model) continue;
        held.model->mesh = held.mesh;
        held.model->castsShadow = held.castsShadow;
    }
    lightened_.clear();
    if (!far || !lighterMesh) return;
    for (const Ref<Model>& model : object().GetAllInTree<Model>()) {
        if (MeshPtr lighter = lighterMesh(model->mesh)) {
            lightened_.push_back({model, model->mesh, model->castsShadow});
            model->mesh = std::move(lighter);
            model->castsShadow = false;
        }
    }
}

}  // namespace zv::Vantor
