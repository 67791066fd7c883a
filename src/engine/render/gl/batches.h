#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace zv::gl {

/// The items of a draw list, put in drawing order and joined into as few calls as that order allows.
struct Batches {
    /// As the vertex shaders read it.
    struct Instance {
        Vec4 rows[3];
        Color tint;
    };

    /// Copies of one mesh that differ only in place and tint, or loose triangles of one material and tint.
    struct Batch {
        DrawList::Item item;
        bool mirrored = false;
        std::uint32_t firstInstance = 0;
        int instanceCount = 1;
    };

    /// A floor hides nothing, and is best drawn after what stands on it, which then spares its pixels. A software
    /// rasteriser had better have it first: its threads then shade the floor's many pixels while this one transforms
    /// the many triangles of the rest, where drawn last they would be all that is left to do at the end of the frame.
    void Build(const DrawList& list, bool floorsFirst = false);
    /// For a pass that writes only depth, where colours don't count: everything goes in `solid`, and loose triangles,
    /// or copies of a mesh, that differ only in material or tint share a call.
    void BuildDepth(const DrawList& list);

    /// Near ones first, so that what they hide is never shaded.
    std::vector<Batch> solid;
    /// In the order it was laid on.
    std::vector<Batch> paint;
    /// Far ones first.
    std::vector<Batch> blended;
    std::vector<Instance> instances;
    /// What the loose batches' `firstIndex` counts in, made from the list's own indices.
    std::vector<std::uint32_t> looseIndices;
    /// What those indices count in: the list's own vertices that are drawn, each once, in the order first drawn. A
    /// software rasteriser transforms every vertex from the lowest index of a call to the highest, used or not.
    std::vector<Vertex> looseVertices;

private:
    void Clear();
    void Append(std::vector<Batch>& batches, const DrawList::Item& item, const DrawList& list, bool depthOnly = false);
    /// Adds the loose item's triangles that face the view, or all of a two-sided one's, and returns how many indices.
    std::uint32_t CopyLooseIndices(const DrawList::Item& item, const DrawList& list);

    static constexpr std::uint32_t kNoSlot = ~0u;
    /// For each of the list's vertices, its place in `looseVertices`, or `kNoSlot`.
    std::vector<std::uint32_t> looseSlots_;
};

}  // namespace zv::gl
