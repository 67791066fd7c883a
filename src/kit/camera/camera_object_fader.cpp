#include "kit/camera/camera_object_fader.h"

#include "engine/physics/queries.h"
#include "engine/render/model.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"

namespace zv::Kelvro {

void CameraObjectFader::OnUpdate() {
    for (FadedObject& faded : faded_) faded.isInTheWay = false;
    if (target_.Object) FindObstructions();
    for (FadedObject& faded : faded_) {
        const float wanted = WantedOpacity(faded);
        // A crowded object goes out at once, as even a fading copy of it would fill the view; it comes back gently.
        const bool isAtOnce = faded.isInTheWay && faded.object == target_.Object;
        const float opacity = isAtOnce ? 0 : MoveTowards(faded.opacity, wanted, Speed * Time::delta());
        if (!Fade(faded, opacity)) faded.object = nullptr;
    }
    std::erase_if(faded_, [](const FadedObject& faded) { return !faded.object; });
}

void CameraObjectFader::SetFadeTarget(FadeTarget target) {
    target_ = target;
    if (!target_.isCrowding || !target_.Object) return;
    MarkInTheWay(target_.Object);
    Fade(*std::ranges::find(faded_, target_.Object, &FadedObject::object), 0);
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
    if (target_.isCrowding) MarkInTheWay(target_.Object);
}

void CameraObjectFader::MarkInTheWay(Ref<Object> obstruction) {
    if (const auto known = std::ranges::find(faded_, obstruction, &FadedObject::object); known != faded_.end()) {
        known->isInTheWay = true;
    } else {
        faded_.push_back({obstruction});
        obstruction->Send(Msg::OnFade);
    }
}

// The crowded object itself goes right out: a ghost of it would fill the view.
float CameraObjectFader::WantedOpacity(const FadedObject& faded) const {
    if (!faded.isInTheWay) return 1;
    return faded.object == target_.Object ? 0 : Transparency;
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
