#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace zv {

/// The triangles of one view, gathered from every `DrawSource`. It points at meshes and materials without owning
/// them, so it is good for one frame.
class DrawList {
public:
    struct Item {
        /// Null for loose triangles, which are a range of the list's own indices.
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Mat4 toWorld;
        Color tint = kWhite;
        /// An otherwise opaque material, made see-through by the tint's alpha.
        bool faded = false;
        float distance = 0;
    };

    /// A list `forShadows` gathers the sun's casters, which leave out what only shows in colour, such as outlines.
    void Reset(const View& view, bool forShadows = false);
    const View& view() const { return view_; }
    bool forShadows() const { return forShadows_; }

    /// Leaves out the clusters of a large mesh that are out of view. A null material is plain lit.
    void AddMesh(const Mesh& mesh, const Material* material, const Mat4& toWorld, Color tint, float opacity = 1);

    /// Starts a group of loose triangles in world space; `centre` places it among other see-through things.
    void Begin(const Material* material, Vec3 centre, Color tint = kWhite, float opacity = 1);
    /// Each of these adds to the group begun last. Indices count from the first of `vertices`.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// A convex polygon, clockwise seen from the front.
    void AddPolygon(std::span<const Vertex> corners);
    /// A picture's `region` on the rectangle centre ± right ± up.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Rect& region, Color32 color);

    const std::vector<Item>& items() const { return items_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    Item MakeItem(const Material* material, Vec3 centre, Color tint, float opacity) const;
    void AddVisibleClusters(Item item);

    View view_;
    bool forShadows_ = false;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace zv
