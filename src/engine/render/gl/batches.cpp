#include "engine/render/gl/batches.h"

#include <map>

#include "engine/render/material.h"

namespace zv::gl {
namespace {

using Item = DrawList::Item;

bool IsMirrored(const Item& item) {
    return glm::determinant(glm::mat3(item.toWorld)) < 0;
}

auto CopyKey(const Item& item) {
    return std::tuple(item.mesh, item.material, item.firstIndex, item.indexCount, item.faded, IsMirrored(item));
}

/// Without colour, what tells items apart is only which faces are drawn.
auto DepthCopyKey(const Item& item) {
    return std::tuple(item.mesh, item.material->twoSided, item.firstIndex, item.indexCount, IsMirrored(item));
}

bool Continues(const Item& first, const Item& next, bool depthOnly) {
    if (first.mesh || next.mesh || first.firstIndex + first.indexCount != next.firstIndex) return false;
    if (depthOnly) return first.material->twoSided == next.material->twoSided;
    return first.material == next.material && first.tint == next.tint && first.faded == next.faded;
}

/// Small near things hide large ones, and everything hides the floor.
float HidingOrder(const Item& item) {
    constexpr float kAfterEverything = 1e4f;
    if (!item.mesh) return item.distance;
    const Vec3 size = item.mesh->bounds().Transformed(item.toWorld).size();
    const bool floor = size.y < 0.3f * std::min(size.x, size.z) && size.y < 1;
    return item.distance + Length(size) / 2 + (floor ? kAfterEverything : 0);
}

/// Sorted by `HidingOrder`, with the copies of an item, and the pieces that `Continues` it, brought up to the first of
/// them.
std::vector<const Item*> InSolidOrder(const std::vector<const Item*>& items) {
    // Items come in the list's order, so a run of pieces is a row of them; each piece is known by the run's first.
    std::map<const Item*, const Item*> runOf;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (Continues(*items[i - 1], *items[i], false))
            runOf[items[i]] = runOf.try_emplace(items[i - 1], items[i - 1]).first->second;
    }
    const auto groupKey = [&](const Item* item) {
        const auto run = runOf.find(item);
        return CopyKey(run == runOf.end() ? *item : *run->second);
    };

    std::vector<std::pair<float, const Item*>> sorted;
    for (const Item* item : items) sorted.emplace_back(HidingOrder(*item), item);
    std::ranges::sort(sorted);

    std::map<decltype(CopyKey(Item{})), float> groups;
    for (auto& [order, item] : sorted) order = groups.try_emplace(groupKey(item), groups.size()).first->second;
    // A run's pieces go in the order they were laid down, so that they join.
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) {
        return std::pair(entry.first, entry.second->mesh ? 0u : entry.second->firstIndex);
    });

    std::vector<const Item*> ordered;
    for (const auto& entry : sorted) ordered.push_back(entry.second);
    return ordered;
}

}  // namespace

void Batches::Build(const DrawList& list) {
    for (std::vector<Batch>* batches : {&solid, &paint, &blended}) batches->clear();
    instances.clear();

    std::vector<const Item*> solidItems;
    std::vector<const Item*> blendedItems;
    for (const Item& item : list.items()) {
        if (item.indexCount == 0) continue;
        if (item.material->shading == Shading::Paint) {
            Append(paint, item);
        } else {
            (item.material->solid() && !item.faded ? solidItems : blendedItems).push_back(&item);
        }
    }
    for (const Item* item : InSolidOrder(solidItems)) Append(solid, *item);
    std::ranges::stable_sort(blendedItems, std::greater{}, &Item::distance);
    for (const Item* item : blendedItems) Append(blended, *item);
}

void Batches::BuildDepth(const DrawList& list) {
    for (std::vector<Batch>* batches : {&solid, &paint, &blended}) batches->clear();
    instances.clear();

    // Loose triangles keep their order, so that a figure's pieces stay neighbours; copies of a mesh come together.
    std::vector<const Item*> meshes;
    for (const Item& item : list.items()) {
        if (item.indexCount == 0 || item.material->shading == Shading::Paint) continue;
        if (item.mesh) {
            meshes.push_back(&item);
        } else {
            Append(solid, item, true);
        }
    }
    std::ranges::stable_sort(meshes, {}, [](const Item* item) { return DepthCopyKey(*item); });
    for (const Item* item : meshes) Append(solid, *item, true);
}

void Batches::Append(std::vector<Batch>& batches, const Item& item, bool depthOnly) {
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && Continues(last->item, item, depthOnly)) {
        last->item.indexCount += item.indexCount;
        return;
    }
    const bool copy =
        last && (depthOnly ? DepthCopyKey(last->item) == DepthCopyKey(item) : CopyKey(last->item) == CopyKey(item));
    if (copy) {
        ++last->instanceCount;
    } else {
        batches.push_back({item, IsMirrored(item), static_cast<std::uint32_t>(instances.size())});
    }
    const Mat4 rows = glm::transpose(item.toWorld);
    instances.push_back({{rows[0], rows[1], rows[2]}, item.tint});
}

}  // namespace zv::gl
