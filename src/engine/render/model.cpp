#include "engine/render/model.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace zv {
namespace {

/// Of the view's height: a third of a pixel at 720 lines.
constexpr float kThinnestOutline = 0.0005f;

/// Metres at `place` for each share of the view's height.
float MetresPerViewHeight(Vec3 place, const View& view) {
    const float clipPerMetre = (view.worldToClip * Vec4(view.up, 0)).y;
    return clipPerMetre > 0 ? 2 * (view.worldToClip * Vec4(place, 1)).w / clipPerMetre : 0;
}

}  // namespace

Model::Model(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    this->material = std::move(material);
}

Bounds Model::WorldBounds() const {
    return mesh && !mesh->bounds().empty() ? mesh->bounds().Transformed(object().matrix()) : Bounds{};
}

Model::Surface Model::surface() const {
    return {mesh->data().vertices, object().matrix()};
}

bool Model::IsVisible() const {
    if (!running()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(FindAll<Camera>(), [&](const Ref<Camera>& camera) {
        return camera->running() && (camera->layers & MaskOf(object().layer())) && camera->view().frustum.Sees(bounds);
    });
}

bool Model::IsSolid() const {
    if (!running() || !mesh || opacity <= 0) return false;
    return !material || (material->blend == Blend::Opaque && material->shading != Shading::Unlit);
}

void Model::Submit(DrawList& list) const {
    if (opacity <= 0) return;
    const Bounds bounds = WorldBounds();
    if (!list.view().frustum.Sees(bounds)) return;
    if (deforms()) {
        list.Begin(material.get(), bounds.centre(), tint, opacity);
        list.AddTriangles(surface().vertices, mesh->data().indices);
    } else {
        list.AddMesh(*mesh, material.get(), object().matrix(), tint, opacity);
    }
    // An outline is far thinner than a texel of the sun's map, and would only widen the shadow.
    if (outline.width <= 0 || outline.color.a <= 0 || opacity < 1 || list.forShadows()) return;
    const float metres = MetresPerViewHeight(bounds.centre(), list.view());
    const float width = std::max(outline.width, outline.thinnest * metres);
    // It doubles the model's triangles, which is wasted where it is too thin to see.
    if (width >= kThinnestOutline * metres) SubmitOutline(list, width);
}

// The inside of a slightly swollen copy shows only round the edge.
void Model::SubmitOutline(DrawList& list, float width) const {
    static const Material kInk{.shading = Shading::Unlit};
    const auto [vertices, toWorld] = surface();
    const std::uint64_t pose = poseSerial();
    if (hull_.mesh != mesh->serial() || hull_.pose != pose || hull_.toWorld != toWorld || hull_.width != width ||
        hull_.vertices.size() != vertices.size()) {
        hull_.mesh = mesh->serial();
        hull_.pose = pose;
        hull_.toWorld = toWorld;
        hull_.width = width;
        hull_.vertices.assign(vertices.size(), {});
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec3 outward = Normalized(glm::mat3(toWorld) * vertices[i].normal);
            hull_.vertices[i].position = Vec3(toWorld * Vec4(vertices[i].position, 1)) + outward * width;
        }
    }
    list.Begin(&kInk, object().position(), outline.color);
    list.AddTriangles(hull_.vertices, mesh->reversedIndices());
}

Ref<Model> AddModel(Ref<Object> parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 localPosition) {
    return NewObject(std::move(name), parent, localPosition)->Add<Model>(std::move(mesh), std::move(material));
}

}  // namespace zv
