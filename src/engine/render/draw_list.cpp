/*
 * Gathers a view's triangles as items: meshes stay where they are and are pointed at, while loose
 * triangles are copied into arrays shared by the whole list. `Reset` comes first, because its view
 * gives every item its distance and large meshes their culling. Loose geometry extends whichever
 * item is last, so no `AddMesh` may come between a `Begin` and its triangles.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace zv {
namespace {

/// Smaller meshes are drawn whole, so that their copies stay one batch.
constexpr std::size_t kClustersWorthCulling = 12;

}  // namespace

void DrawList::Reset(const View& view, bool forShadows) {
    view_ = view;
    forShadows_ = forShadows;
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawList::Item DrawList::MakeItem(const Material* material, Vec3 centre, Color tint, float opacity) const {
    // Static, so that items may keep pointing at it after the call.
    static const Material kPlain;
    Item item{.material = material ? material : &kPlain, .tint = tint, .distance = Distance(centre, view_.eye)};
    item.faded = item.material->solid() && opacity < 1;
    // Fading ignores the tint's own alpha. Otherwise the two multiply: a tint alpha of 0.5 at
    // opacity 0.5 gives 0.25.
    item.tint.a = item.faded ? opacity : tint.a * std::min(opacity, 1.0f);
    return item;
}

void DrawList::AddMesh(const Mesh& mesh, const Material* material, const Mat4& toWorld, Color tint, float opacity) {
    if (mesh.triangleCount() == 0) return;
    Item item = MakeItem(material, Vec3(toWorld * Vec4(mesh.bounds().centre(), 1)), tint, opacity);
    item.mesh = &mesh;
    item.toWorld = toWorld;
    // The item's index count is still 0 here, which `AddVisibleClusters` relies on to start its
    // first run.
    if (mesh.clusters().size() >= kClustersWorthCulling) return AddVisibleClusters(item);
    item.indexCount = mesh.triangleCount() * 3;
    items_.push_back(item);
}

void DrawList::AddVisibleClusters(Item item) {
    // Moving the frustum into the mesh's space once saves transforming the bounds of each cluster.
    const Frustum local = view_.frustum.SeenFrom(item.toWorld);
    const auto endRun = [&] {
        if (item.indexCount > 0) items_.push_back(item);
        item.indexCount = 0;
    };
    // Neighbouring visible clusters merge into one item, which needs their indices to be
    // consecutive. With clusters of 300 indices and only the third hidden, four clusters give two
    // items: 600 indices from 0 and 300 from 900.
    for (const Mesh::Cluster& cluster : item.mesh->clusters()) {
        if (!local.Sees(cluster.bounds)) {
            endRun();
            continue;
        }
        if (item.indexCount == 0) item.firstIndex = cluster.firstIndex;
        item.indexCount += cluster.indexCount;
    }
    endRun();
}

void DrawList::Begin(const Material* material, Vec3 centre, Color tint, float opacity) {
    items_.push_back(MakeItem(material, centre, tint, opacity));
    items_.back().firstIndex = static_cast<std::uint32_t>(indices_.size());
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const auto added = indices_.insert(indices_.end(), indices.begin(), indices.end());
    // After 3 earlier vertices, indices 0, 1, 2 become 3, 4, 5.
    std::for_each(added, indices_.end(), [base](std::uint32_t& index) { index += base; });
    items_.back().indexCount += indices.size();
}

void DrawList::AddPolygon(std::span<const Vertex> corners) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer
    // than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i - 1, base + i});
        items_.back().indexCount += 3;
    }
}

void DrawList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Rect& region, Color32 color) {
    // Up cross right points at the viewer: with up +y and right +x it is -z, facing a camera that
    // looks along +z.
    const Vec3 normal = Normalized(Cross(Normalized(up), Normalized(right)));
    const Vertex corners[] = {{centre - right + up, normal, region.min, color},
                              {centre + right + up, normal, {region.max.x, region.min.y}, color},
                              {centre + right - up, normal, region.max, color},
                              {centre - right - up, normal, {region.min.x, region.max.y}, color}};
    AddPolygon(corners);
}

}  // namespace zv
