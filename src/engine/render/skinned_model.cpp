/*
 * Poses the vertices of a mesh on the processor and hands them over in world space. surface()
 * gathers one matrix per bone and rebuilds the shared pose_ through Deform() only when the mesh, a
 * matrix or a morph weight has changed. Deform() applies morphs before bones, as their offsets
 * belong to the unposed mesh. The bounds come from the bones alone, so asking for them deforms
 * nothing.
 */
#include "engine/render/model.h"

// Skinning is done on the processor: one pass then serves every view and the paint, and it is several times faster than
// a software rasteriser's vertex stage.
namespace zv {
namespace {

float LargestScale(const Mat4& m) {
    return std::sqrt(std::max({SquaredLength(Vec3(m[0])), SquaredLength(Vec3(m[1])), SquaredLength(Vec3(m[2]))}));
}

void Bend(Vertex& vertex, const BoneWeights& skin, const std::vector<Mat4>& palette) {
    const Vec3 p = vertex.position;
    const Vec3 n = vertex.normal;
    Vec4 position;
    Vec4 normal;
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        const float weight = skin.weights[i];
        // An unused slot is left before its bone index is looked up.
        if (weight == 0) continue;
        const Mat4& m = palette[skin.bones[i]];
        position += (m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]) * weight;
        // A normal is a direction, so the translation in m[3] stays out of it.
        normal += (m[0] * n.x + m[1] * n.y + m[2] * n.z) * weight;
    }
    vertex.position = position;
    vertex.normal = normal;
}

}  // namespace

SkinnedModel::SkinnedModel(MeshPtr mesh, MaterialPtr material, std::vector<Ref<Object>> bones)
    : Behaviour(std::move(mesh), std::move(material)), bones(std::move(bones)) {}

// For a missing bone the bind pose stands in. surface() multiplies by the inverse bind pose again,
// which cancels it, so those vertices follow the object rigidly.
Mat4 SkinnedModel::BoneToWorld(std::size_t bone) const {
    if (bone < bones.size() && bones[bone]) return bones[bone]->matrix();
    return object().matrix() * glm::inverse(mesh->data().inverseBindPoses[bone]);
}

Bounds SkinnedModel::WorldBounds() const {
    if (!mesh || mesh->data().skin.empty()) return Model::WorldBounds();
    Bounds bounds;
    for (std::size_t bone = 0; bone < mesh->boneReach().size(); ++bone) {
        const float reach = mesh->boneReach()[bone];
        if (reach < 0) continue;
        const Mat4 toWorld = BoneToWorld(bone);
        // The reach is measured in the bone's space, so the largest axis scale covers every
        // direction: a reach of 0.5 at scale 2 gives 2 * 0.5 * 2 = 2.
        bounds.Include(Bounds::Around(Vec3(toWorld[3]), Vec3(2 * reach * LargestScale(toWorld))));
    }
    return bounds;
}

Model::Surface SkinnedModel::surface() const {
    const MeshData& data = mesh->data();
    // There is at least one entry, the object's own matrix, for meshes without bones. Bones of
    // negative reach keep that matrix too.
    std::vector<Mat4> palette(std::max<std::size_t>(data.inverseBindPoses.size(), 1), object().matrix());
    for (std::size_t bone = 0; bone < data.inverseBindPoses.size(); ++bone) {
        if (mesh->boneReach()[bone] >= 0) palette[bone] = BoneToWorld(bone) * data.inverseBindPoses[bone];
    }
    if (pose_.mesh != mesh || pose_.palette != palette || pose_.morphWeights != morphWeights_) {
        pose_.mesh = mesh;
        pose_.palette = std::move(palette);
        pose_.morphWeights = morphWeights_;
        Deform();
    }
    return {pose_.vertices, Mat4(1)};
}

void SkinnedModel::Deform() const {
    const MeshData& data = mesh->data();
    ++pose_.serial;
    // Starting again from the mesh's own vertices keeps one pose from adding to the last.
    pose_.vertices = data.vertices;
    // The weights are empty until the first SetMorph() and may have been sized for another mesh,
    // hence the smaller count.
    for (std::size_t i = 0; i < std::min(morphWeights_.size(), data.morphs.size()); ++i) {
        if (morphWeights_[i] == 0) continue;
        for (const auto& [vertex, offset] : data.morphs[i].shifts) {
            pose_.vertices[vertex].position += offset * morphWeights_[i];
        }
    }
    const BoneWeights rigid;
    for (std::size_t i = 0; i < pose_.vertices.size(); ++i) {
        Bend(pose_.vertices[i], data.skin.empty() ? rigid : data.skin[i], pose_.palette);
    }
}

int SkinnedModel::MorphIndex(std::string_view name) const {
    if (!mesh) return -1;
    const std::vector<Morph>& morphs = mesh->data().morphs;
    const auto found = std::ranges::find(morphs, name, &Morph::name);
    return found == morphs.end() ? -1 : static_cast<int>(found - morphs.begin());
}

void SkinnedModel::SetMorph(std::string_view name, float weight) {
    const int index = MorphIndex(name);
    // A NaN never equals itself, so storing one would make surface() rebuild the pose on every
    // call.
    if (index < 0 || !std::isfinite(weight)) return;
    morphWeights_.resize(mesh->data().morphs.size());
    morphWeights_[index] = weight;
}

float SkinnedModel::morph(std::string_view name) const {
    const int index = MorphIndex(name);
    return index >= 0 && index < std::ssize(morphWeights_) ? morphWeights_[index] : 0;
}

}  // namespace zv
