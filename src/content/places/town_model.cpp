#include "content/places/town_model.h"

#include <array>

#include "content/places/town.h"
#include "engine/render/draw_list.h"

namespace zv::content {
namespace {

/// Of the lowest false fronts.
constexpr float kScreenHeight = 4.6f;
/// Keeps a house's own walls outside the block that it belongs to.
constexpr float kInset = 0.4f;

Bounds Screen(Vec2 centre, Vec2 size) {
    return Bounds::Around({centre.x, 0, centre.y}, {size.x - 2 * kInset, 2 * kScreenHeight, size.y - 2 * kInset});
}

/// The four blocks, and the two rows that the intros look at from outside.
std::array<Bounds, 6> Screens() {
    constexpr float kMiddle = kStreetSpacing / 2;
    const Vec2 block{kBlock}, row{kOutskirtPlots * kPlot, kPlot};
    const Vec2 rowCentre{kGateGap + (kPlot + row.x) / 2, -kTownReach - kPlot / 2};
    return {Screen({kMiddle, kMiddle}, block),
            Screen({-kMiddle, kMiddle}, block),
            Screen({kMiddle, -kMiddle}, block),
            Screen({-kMiddle, -kMiddle}, block),
            Screen(rowCentre, row),
            Screen({-rowCentre.x, rowCentre.y}, row)};
}

bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float run = to[axis] - from[axis];
        if (run == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float a = (box.min[axis] - from[axis]) / run, b = (box.max[axis] - from[axis]) / run;
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    return enters < leaves;
}

/// The sun's view has parallel rays, which do not start at its eye.
bool HasPerspective(const View& view) {
    return Vec3(view.worldToClip[0].w, view.worldToClip[1].w, view.worldToClip[2].w) != Vec3(0);
}

}  // namespace

bool IsBehindHouses(Vec3 eye, const Bounds& target) {
    static const std::array kScreens = Screens();
    // A screen is convex and stands on the ground, so what hides the four top corners hides the rest.
    const Vec3 &low = target.min, &high = target.max;
    const Vec3 corners[] = {high, {low.x, high.y, high.z}, {high.x, high.y, low.z}, {low.x, high.y, low.z}};
    return std::ranges::any_of(kScreens, [&](const Bounds& screen) {
        return !screen.Contains(eye) &&
               std::ranges::all_of(corners, [&](Vec3 corner) { return Crosses(screen, eye, corner); });
    });
}

void TownModel::Submit(DrawList& list) const {
    const View& view = list.view();
    Bounds bounds = WorldBounds();
    if (!view.frustum.Sees(bounds)) return;
    bounds.max.y = std::min(bounds.max.y, height);
    if (!HasPerspective(view) || !IsBehindHouses(view.eye, bounds)) return Model::Submit(list);
    if (skyline) list.AddMesh(*skyline, material.get(), object().matrix(), tint, opacity);
}

}  // namespace zv::content
