#include "combat/looks/far_body.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"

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

/// Whether the fighter's shadow may land where the main camera sees it: shadows end at the camera's shadow distance,
/// and one thrown wholly behind or beside the view, or beyond that distance, is never seen.
bool ShadowCanShow(const Object& fighter) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->shadowDistance <= 0) return true;
    const Vec3 sun = CurrentSky() ? CurrentSky()->toSun : Sky{}.toSun;
    const Vec3 toSun = sun == Vec3(0) ? kUp : Normalized(sun);
    if (toSun.y < FarBody::kLowestSun) return true;
    // The figure, with a margin for a held gun and an outstretched arm, and where its shadow falls on level ground.
    const Vec3 reach{FarBody::kShadowMargin, 0, FarBody::kShadowMargin};
    Bounds shadow{fighter.position() - reach, fighter.position() + reach + kUp * FarBody::kHeight};
    const Vec3 along = -toSun * ((FarBody::kHeight + FarBody::kShadowMargin) / toSun.y);
    shadow.Include(Bounds{shadow.min + along, shadow.max + along});
    shadow.min.y -= FarBody::kShadowMargin;
    Lens lens = *camera;
    lens.farPlane = std::min(lens.farPlane, camera->shadowDistance);
    const Object& eye = camera->object();
    return View(eye.position(), eye.rotation(), lens, camera->aspect()).frustum.Sees(shadow);
}

}  // namespace

void FarBody::OnStart() {
    // The lighter meshes are made on the first call, which had better be now than in the middle of a fight.
    if (lighterMesh)
        for (const Ref<Model>& model : object().GetAllInTree<Model>(Inactive::Include)) lighterMesh(model->mesh);
    Show(sight_, castsShadow_);
}

void FarBody::OnLateUpdate() {
    Show(SightAt(HeightOnScreen(object())), ShadowCanShow(object()));
}

// Each change of body waits for the height to pass the threshold by a margin.
FarBody::Sight FarBody::SightAt(float height) const {
    const bool far = sight_ == Sight::Near ? height < kFarBelow : height < kNearAbove;
    if (!far) return Sight::Near;
    if (!farthest) return Sight::Far;
    return (sight_ == Sight::Farthest ? height < kFarAbove : height < kFarthestBelow) ? Sight::Farthest : Sight::Far;
}

void FarBody::Show(Sight sight, bool shadow) {
    if (!body || parts.empty() || !parts.front()) return;
    const bool far = sight != Sight::Near;
    if (far != isFar() || shadow != castsShadow_) Lighten(far, shadow);
    sight_ = sight;
    castsShadow_ = shadow;
    const SkinnedModel& look = *parts.front();
    for (const Ref<SkinnedModel>& copy : {body, farthest}) {
        if (!copy) continue;
        copy->material = look.material;
        copy->tint = look.tint;
        copy->opacity = look.opacity;
        copy->outline = look.outline;
        copy->castsShadow = shadow;
        copy->takesPaint = look.takesPaint;
    }
    for (const Ref<SkinnedModel>& part : parts)
        if (part) part->castsShadow = shadow;
    // Every body runs, so that paint lands on those that are out of sight too.
    const int shown = object().layer();
    const auto put = [](const Ref<SkinnedModel>& model, int layer) {
        if (model && model->object().layer() != layer) model->object().SetLayer(layer);
    };
    put(body, sight == Sight::Far ? shown : kHiddenLayer);
    put(farthest, sight == Sight::Farthest ? shown : kHiddenLayer);
    for (const Ref<SkinnedModel>& part : parts) put(part, far ? kHiddenLayer : shown);
}

// What a small figure holds would throw a shadow thinner than a texel of the shadow map.
void FarBody::Lighten(bool far, bool shadow) {
    for (const Held& held : held_) {
        if (!held.model) continue;
        held.model->mesh = held.mesh;
        held.model->castsShadow = held.castsShadow;
    }
    held_.clear();
    if (!lighterMesh || (!far && shadow)) return;
    for (const Ref<Model>& model : object().GetAllInTree<Model>()) {
        MeshPtr lighter = lighterMesh(model->mesh);
        if (!lighter) continue;
        held_.push_back({model, model->mesh, model->castsShadow});
        if (far) model->mesh = std::move(lighter);
        model->castsShadow = false;
    }
}

}  // namespace zv::Vantor
