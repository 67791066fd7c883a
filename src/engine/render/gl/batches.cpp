#include "engine/render/gl/batches.h"

#include <array>
#include <map>

#include "engine/render/material.h"

namespace zv::gl {
namespace {

using Item = DrawList::Item;

bool IsMirrored(const Item& item) {
    return glm::determinant(glm::mat3(item.toWorld)) < 0;
}

/// Copies of a mesh differ only in place and tint, which each copy carries. Loose triangles carry neither, so those
/// that share a material and tint are one call, wherever they lie among the list's triangles.
auto CopyKey(const Item& item) {
    const Color tint = item.mesh ? Color() : item.tint;
    return std::tuple(item.mesh, item.material, item.mesh ? item.firstIndex : 0, item.mesh ? item.indexCount : 0,
                      item.faded, IsMirrored(item), std::array{tint.r, tint.g, tint.b, tint.a});
}

/// Without colour, what tells items apart is only which faces are drawn.
auto DepthCopyKey(const Item& item) {
    return std::tuple(item.mesh, item.material->twoSided, item.mesh ? item.firstIndex : 0,
                      item.mesh ? item.indexCount : 0, IsMirrored(item));
}

/// Small near things hide large ones, and everything hides the floor, which goes last, or first if `floorsFirst`.
float HidingOrder(const Item& item, bool floorsFirst) {
    constexpr float kPastEverything = 1e4f;
    if (!item.mesh) return item.distance;
    const Vec3 size = item.mesh->bounds().Transformed(item.toWorld).size();
    const bool floor = size.y < 0.3f * std::min(size.x, size.z) && size.y < 1;
    return item.distance + Length(size) / 2 + (floor ? (floorsFirst ? -kPastEverything : kPastEverything) : 0);
}

/// Sorted by `HidingOrder`, with the copies of an item brought up to the first of them.
std::vector<const Item*> InSolidOrder(const std::vector<const Item*>& items, bool floorsFirst) {
    std::vector<std::pair<float, const Item*>> sorted;
    for (const Item* item : items) sorted.emplace_back(HidingOrder(*item, floorsFirst), item);
    std::ranges::sort(sorted);

    std::map<decltype(CopyKey(Item{})), float> groups;
    for (auto& [order, item] : sorted) order = groups.try_emplace(CopyKey(*item), groups.size()).first->second;
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) { return entry.first; });

    std::vector<const Item*> ordered;
    for (const auto& entry : sorted) ordered.push_back(entry.second);
    return ordered;
}

/// A triangle seen from behind, which culling would drop. Loose triangles are dropped here instead, before the
/// rasteriser transforms and sets them up only to find that. Those seen almost edge-on are kept.
inline bool IsBackFacing(const View& view, const Vec3& a, const Vec3& b, const Vec3& c) {
    constexpr float kEdgeOn = 1e-4f;
    const Vec3 front = Cross(b - a, c - a);
    const Vec3 toViewer = view.parallel ? -view.forward : view.eye - a;
    const float facing = Dot(front, toViewer);
    if (facing >= 0) return false;
    return facing * facing > kEdgeOn * kEdgeOn * SquaredLength(front) * SquaredLength(toViewer);
}

}  // namespace

void Batches::Build(const DrawList& list, bool floorsFirst) {
    Clear();
    std::vector<const Item*> solidItems;
    std::vector<const Item*> blendedItems;
    for (const Item& item : list.items()) {
        if (item.indexCount == 0) continue;
        if (item.material->shading == Shading::Paint) {
            Append(paint, item, list);
        } else {
            (item.material->solid() && !item.faded ? solidItems : blendedItems).push_back(&item);
        }
    }
    for (const Item* item : InSolidOrder(solidItems, floorsFirst)) Append(solid, *item, list);
    std::ranges::stable_sort(blendedItems, std::greater{}, &Item::distance);
    for (const Item* item : blendedItems) Append(blended, *item, list);
}

void Batches::BuildDepth(const DrawList& list) {
    Clear();
    std::vector<const Item*> items;
    for (const Item& item : list.items()) {
        if (item.indexCount > 0 && item.material->shading != Shading::Paint) items.push_back(&item);
    }
    std::ranges::stable_sort(items, {}, [](const Item* item) { return DepthCopyKey(*item); });
    for (const Item* item : items) Append(solid, *item, list, true);
}

void Batches::Clear() {
    for (std::vector<Batch>* batches : {&solid, &paint, &blended}) batches->clear();
    instances.clear();
    looseIndices.clear();
    looseVertices.clear();
    looseSlots_.clear();
}

void Batches::Append(std::vector<Batch>& batches, const Item& item, const DrawList& list, bool depthOnly) {
    Batch* last = batches.empty() ? nullptr : &batches.back();
    const bool same =
        last && (depthOnly ? DepthCopyKey(last->item) == DepthCopyKey(item) : CopyKey(last->item) == CopyKey(item));
    if (!item.mesh) {
        const std::uint32_t firstLoose = static_cast<std::uint32_t>(looseIndices.size());
        const std::uint32_t kept = CopyLooseIndices(item, list);
        if (kept == 0) return;
        if (same) {
            last->item.indexCount += kept;
            return;
        }
        batches.push_back({item, IsMirrored(item), static_cast<std::uint32_t>(instances.size())});
        // Loose triangles are drawn from this list's own copy of their indices, so that neighbours in a call need not
        // be neighbours in the draw list.
        batches.back().item.firstIndex = firstLoose;
        batches.back().item.indexCount = kept;
    } else if (same) {
        ++last->instanceCount;
    } else {
        batches.push_back({item, IsMirrored(item), static_cast<std::uint32_t>(instances.size())});
    }
    const Mat4 rows = glm::transpose(item.toWorld);
    instances.push_back({{rows[0], rows[1], rows[2]}, item.tint});
}

std::uint32_t Batches::CopyLooseIndices(const DrawList::Item& item, const DrawList& list) {
    const std::vector<Vertex>& vertices = list.vertices();
    if (looseSlots_.size() != vertices.size()) looseSlots_.assign(vertices.size(), kNoSlot);
    const View& view = list.view();
    const bool cull = !item.material->twoSided;
    const std::size_t before = looseIndices.size();
    looseIndices.resize(before + item.indexCount);
    std::uint32_t* out = looseIndices.data() + before;
    const std::uint32_t* triangle = list.indices().data() + item.firstIndex;
    const std::uint32_t* const end = triangle + item.indexCount;
    for (; triangle + 2 < end; triangle += 3) {
        if (cull && IsBackFacing(view, vertices[triangle[0]].position, vertices[triangle[1]].position,
                                 vertices[triangle[2]].position))
            continue;
        for (int corner = 0; corner < 3; ++corner) {
            std::uint32_t& slot = looseSlots_[triangle[corner]];
            if (slot == kNoSlot) {
                slot = static_cast<std::uint32_t>(looseVertices.size());
                looseVertices.push_back(vertices[triangle[corner]]);
            }
            *out++ = slot;
        }
    }
    const auto kept = static_cast<std::uint32_t>(out - (looseIndices.data() + before));
    looseIndices.resize(before + kept);
    return kept;
}

}  // namespace zv::gl
