#include "kit/camera/camera_object_fader.h"

#include "engine/physics/queries.h"
#include "engine/render/model.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"

namespace zv::Kelvro {
namespace {

/// Metres from the lens to the nearest of its parts' boxes within which a thing that keeps out of the lens is hidden.
constexpr float kLensRoom = 1;

float DistanceToModels(const Object& thing, Vec3 point) {
    float nearest = kInfinity;
    for (const Ref<Model>& model : thing.GetAllInTree<Model>()) {
        const Bounds box = model->WorldBounds();
        nearest = std::min(nearest, Distance(point, glm::clamp(point, box.min, box.max)));
    }
    return nearest;
}

}  // namespace

void CameraObjectFader::OnUpdate() {
    for (FadedObject& faded : faded_) faded.isInTheWay = faded.isCrowding = false;
    if (target_.Object) FindObstructions();
    FindCrowding();
    for (FadedObject& faded : faded_) {
        const float wanted = WantedOpacity(faded);
        // A crowding object goes out at once, as even a fading copy of it would fill the view; it comes back gently.
        const float opacity = faded.isCrowding ? 0 : MoveTowards(faded.opacity, wanted, Speed * Time::delta());
        if (!Fade(faded, opacity)) faded.object = nullptr;
    }
    std::erase_if(faded_, [](const FadedObject& faded) { return !faded.object; });
}

void CameraObjectFader::SetFadeTarget(FadeTarget target) {
    target_ = target;
    for (FadedObject& faded : faded_) faded.isCrowding = false;
    FindCrowding();
    for (FadedObject& faded : faded_) {
        if (faded.isCrowding) Fade(faded, 0);
    }
}

void CameraObjectFader::FindCrowding() {
    if (target_.isCrowding && target_.Object) MarkInTheWay(target_.Object).isCrowding = true;
    const Vec3 eye = object().position();
    for (const Ref<KeepsOutOfTheLens>& thing : FindAll<KeepsOutOfTheLens>()) {
        if (DistanceToModels(thing->object(), eye) < kLensRoom) MarkInTheWay(thing->object()).isCrowding = true;
    }
}

void CameraObjectFader::OnDisable() {
    for (FadedObject& faded : std::exchange(faded_, {})) {
        faded.isInTheWay = false;
        Fade(faded, 1);
    }
}

void CameraObjectFader::FindObstructions() {
    const Vec3 eye = object().position();
    Scratch<RayHit> hits;
    CastRayAll(*hits, eye, target_.Position - eye, Distance(eye, target_.Position));
    for (const RayHit& hit : *hits) {
        if (!hit.object().IsWithin(*target_.Object)) MarkInTheWay(hit.object());
    }
}

CameraObjectFader::FadedObject& CameraObjectFader::MarkInTheWay(Ref<Object> obstruction) {
    if (const auto known = std::ranges::find(faded_, obstruction, &FadedObject::object); known != faded_.end()) {
        known->isInTheWay = true;
        return *known;
    }
    obstruction->Send(Msg::OnFade);
    return faded_.emplace_back(FadedObject{obstruction});
}

float CameraObjectFader::WantedOpacity(const FadedObject& faded) const {
    if (!faded.isInTheWay) return 1;
    return faded.isCrowding ? 0 : Transparency;
}

bool CameraObjectFader::Fade(FadedObject& faded, float opacity) {
    if (!faded.object) return false;
    if (std::exchange(faded.opacity, opacity) != opacity) {
        for (const Ref<Model>& model : faded.object->GetAllInTree<Model>(Inactive::Include)) {
            if (model->object().layer() != Layers::kMarkerLayer) model->opacity = opacity;
        }
    }
    if (faded.isInTheWay || opacity < 1) return true;
    faded.object->Send(Msg::OnUnfade);
    return false;
}

}  // namespace zv::Kelvro
