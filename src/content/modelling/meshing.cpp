/*
 * Converts shapes into meshes, plain or skinned, and puts them into a scene with a material. Both
 * kinds of mesh copy their vertices in the shape's order, on which skin weights and morph shifts
 * rely, since they refer to vertices by position in the list.
 */
#include "content/modelling/meshing.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

MeshData DataOf(const Shape& shape) {
    MeshData data;
    data.vertices.reserve(shape.vertices.size());
    for (const ShapeVertex& vertex : shape.vertices)
        data.vertices.push_back({vertex.position, vertex.normal, vertex.uv, vertex.color});
    data.indices = shape.indices;
    return data;
}

MaterialPtr Finish(std::string name, float gloss, float rim, float glow) {
    const MaterialPtr material = NewMaterial();
    material->name = std::move(name);
    material->gloss = gloss;
    material->rim = rim;
    material->glow = glow;
    return material;
}

}  // namespace

MeshPtr ToMesh(const Shape& shape) {
    return Mesh::Create(DataOf(shape));
}

MeshPtr ToSkinnedMesh(const Shape& shape, const std::vector<Vec3>& joints, std::vector<Morph> morphs) {
    MeshData data = DataOf(shape);
    data.morphs = std::move(morphs);
    for (const ShapeVertex& vertex : shape.vertices) {
        BoneWeights& skin = data.skin.emplace_back();
        // `blend` is the share of `nextBone`. The swap below puts the heavier bone first: a blend
        // of 0.2 ends as `bone` with 0.8, then `nextBone` with 0.2. Bone numbers have to fit in 8
        // bits.
        skin.bones = {static_cast<std::uint8_t>(vertex.nextBone), static_cast<std::uint8_t>(vertex.bone), 0, 0};
        skin.weights = {vertex.blend, 1 - vertex.blend, 0, 0};
        if (vertex.blend < 0.5f) {
            std::swap(skin.bones[0], skin.bones[1]);
            std::swap(skin.weights[0], skin.weights[1]);
        }
    }
    // Bones start unturned and unscaled, so undoing a bind pose is just a shift by minus the
    // joint. Entry n belongs to bone n.
    for (const Vec3& joint : joints) data.inverseBindPoses.push_back(ComposeMatrix(-joint, Euler(0, 0, 0), Vec3(1)));
    return Mesh::Create(std::move(data));
}

Morph MorphBetween(std::string name, const Shape& from, const Shape& to) {
    if (from.vertices.size() != to.vertices.size())
        throw std::invalid_argument("a morph needs the same vertices moved");
    Morph morph{std::move(name), {}};
    for (std::uint32_t i = 0; i < from.vertices.size(); ++i) {
        const Vec3 offset = to.vertices[i].position - from.vertices[i].position;
        // Only vertices that moved are stored. Normals are not compared, so a morph shifts
        // positions alone.
        if (offset != Vec3()) morph.shifts.push_back({i, offset});
    }
    return morph;
}

MaterialPtr Matte() {
    // Made on the first call and shared by all later ones, so an edit would show on everything
    // that uses it.
    static const MaterialPtr kMatte = Finish("Matte", 0.05f, 0, 0);
    return kMatte;
}

MaterialPtr Vinyl() {
    static const MaterialPtr kVinyl = Finish("Vinyl", 0.5f, 0.15f, 0);
    return kVinyl;
}

MaterialPtr Glowing() {
    static const MaterialPtr kGlowing = Finish("Glowing", 0.3f, 0, 1);
    return kGlowing;
}

Ref<Object> AddShape(Ref<Object> parent, std::string name, const Shape& shape, MaterialPtr material,
                     Vec3 localPosition) {
    const Ref<Object> object = NewObject(std::move(name), parent, localPosition);
    // Builds a new mesh on every call. For a shape shown repeatedly, keep the result of `ToMesh`
    // instead.
    object->Add<Model>(ToMesh(shape), material ? material : Vinyl());
    return object;
}

}  // namespace zv::content
