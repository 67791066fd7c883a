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
    for (FadedObject& faded : faded_) {
        faded.isInTheWay = faded.isCrowding = false;
        faded.nearOpacity = 1;
    }
    if (target_.Object) FindObstructions();
    FadeTargetToNearness();
    FindCrowding();
    for (FadedObject& faded : faded_) {
        const float wanted = WantedOpacity(faded);
        // What the camera comes near goes out as far as it must at once, as a slower fade would fill the view on the
        // way; it comes back gently, so that a camera which sways at the edge of that room makes it neither flicker nor
        // pop.
        const float opacity = faded.isCrowding ? 0
                              : faded.nearOpacity < faded.opacity
                                  ? wanted
                                  : MoveTowards(faded.opacity, wanted, Speed * Time::delta());
        if (!Fade(faded, opacity)) faded.object = nullptr;
    }
    std::erase_if(faded_, [](const FadedObject& faded) { return !faded.object; });
}

void CameraObjectFader::SetFadeTarget(FadeTarget target) {
    target_ = target;
    for (FadedObject& faded : faded_) {
        faded.isCrowding = false;
        faded.nearOpacity = 1;
    }
    FadeTargetToNearness();
    FindCrowding();
    for (FadedObject& faded : faded_) {
        if (faded.isCrowding)
            Fade(faded, 0);
        else if (faded.nearOpacity < faded.opacity)
            Fade(faded, faded.nearOpacity);
    }
}

void CameraObjectFader::FadeTargetToNearness() {
    if (!target_.Object || target_.opacity >= 1) return;
    FadedObject& faded = MarkInTheWay(target_.Object);
    faded.isInTheWay = false;
    faded.nearOpacity = target_.opacity;
}

void CameraObjectFader::FindCrowding() {
    if (target_.Object && target_.opacity <= 0) MarkInTheWay(target_.Object).isCrowding = true;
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
    if (faded.isCrowding) return 0;
    return std::min(faded.isInTheWay ? Transparency : 1, faded.nearOpacity);
}

bool CameraObjectFader::Fade(FadedObject& faded, float opacity) {
    if (!faded.object) return false;
    // Every frame, for what it has taken up meanwhile, such as another gun.
    faded.opacity = opacity;
    for (const Ref<Model>& model : faded.object->GetAllInTree<Model>(Inactive::Include)) {
        if (model->object().layer() != Layers::kMarkerLayer) model->opacity = opacity;
    }
    if (faded.isInTheWay || faded.nearOpacity < 1 || opacity < 1) return true;
    faded.object->Send(Msg::OnUnfade);
    return false;
}

}  // namespace zv::Kelvro
