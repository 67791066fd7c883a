/*
 * Drives a character's face and outline. Each frame the face moves its morphs towards the
 * expression that the state flags call for, through one table of names and fields. The outline
 * keeps colour requests in order of asking and, late in the frame, draws the newest or else the
 * default.
 */
#include "kit/motor/character_looks.h"

#include "engine/render/model.h"
#include "kit/common/util.h"

namespace zv::Kelvro {
namespace {

constexpr float kFaceRate = 8;
/// Nearer than this a weight is where it is going, and the mesh is left alone from then on.
constexpr float kFaceSettled = 1e-3f;

// A morph shows only if it is listed here, as both `ShowFace` and the blending walk this table.
constexpr std::pair<std::string_view, float FaceSettings::*> kMorphs[] = {
    {"A", &FaceSettings::A},
    {"Angry", &FaceSettings::Angry},
    {"CloseEyes", &FaceSettings::CloseEyes},
    {"E", &FaceSettings::E},
    {"M", &FaceSettings::M},
    {"Aim", &FaceSettings::Aim},
    {"AngryMouth", &FaceSettings::AngryMouth},
    {"Happy", &FaceSettings::Happy},
    {"HappyEyes", &FaceSettings::HappyEyes},
    {"O", &FaceSettings::O},
};

}  // namespace

void ShowFace(SkinnedModel& face, const FaceSettings& weights) {
    for (const auto& [name, weight] : kMorphs) face.SetMorph(name, weights.*weight);
}

// Death outranks firing, and firing outranks zoom.
const FaceSettings& CharacterFace::Wanted() const {
    if (isDead_) return Dead;
    if (isFiring_) return Fire;
    return isZoomed_ ? Zoom : Default;
}

void CharacterFace::OnUpdate() {
    const Ref<SkinnedModel> face = Mesh ? Mesh->Get<SkinnedModel>() : nullptr;
    if (!face) return;
    const FaceSettings& wanted = Wanted();
    for (const auto& [name, weight] : kMorphs) {
        const float target = wanted.*weight;
        const float next = Util::Lerp(face->morph(name), target, kFaceRate);
        // With a target of 1, a weight of 0.9995 becomes exactly 1.
        face->SetMorph(name, std::abs(next - target) < kFaceSettled ? target : next);
    }
}

void CharacterOutline::PushColor(Ref<Entity> pusher, Color color) {
    // Keeps one request for each pusher and moves a repeated one to the end, where it wins.
    PopColor(pusher);
    requests_.push_back({pusher, color});
}

void CharacterOutline::PopColor(Ref<Entity> pusher) {
    std::erase_if(requests_, [&](const Request& request) { return request.pusher == pusher; });
}

void CharacterOutline::OnLateUpdate() {
    // Requesters that are gone equal an empty handle.
    PopColor(nullptr);
    if (requests_.empty()) {
        // Width 0 is still drawn, to overwrite the outline of the last request.
        Draw(DefaultColor, DisplayDefault ? Width : 0);
    } else {
        Draw(requests_.back().color, Width);
    }
}

void CharacterOutline::Draw(Color color, float width) const {
    for (const Ref<SkinnedModel>& model : object().GetAllInTree<SkinnedModel>()) model->outline = {color, width};
}

}  // namespace zv::Kelvro
