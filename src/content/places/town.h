#pragma once

#include <string_view>

#include "content/modelling/shape.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace zv {
class Object;
}

// The dusty town: three streets along z crossed by three along x, with the middle crossing on the origin.
namespace zv::content {

inline constexpr float kStreetSpacing = 44;
/// From the middle of a street to the house fronts.
inline constexpr float kHalfStreet = 8;
inline constexpr float kBlock = kStreetSpacing - 2 * kHalfStreet;
inline constexpr float kPlot = kBlock / 3;
/// From the origin to the fronts of the outermost rows, which have that many houses either side of the middle one.
inline constexpr float kTownReach = kStreetSpacing + kHalfStreet;
inline constexpr int kOutskirtPlots = 5;
/// The southern row has no middle house, and its halves stand this much further apart.
inline constexpr float kGateGap = 2;
/// On the road outside, from where the gate lies 12 m along +z. No route comes here.
inline constexpr Vec3 kTownApproach{0, 0, -68};

/// Whether there is room for a fighter or a prop there, clear of the porches.
bool IsOnStreet(Vec3 position);
/// Solid ground and houses, and the desert round them.
Ref<Object> AddTown(Ref<Object> parent);

/// Up to `Cart` they give low cover, `Stack` and `Shed` tall cover, and a `Perch` is for standing on.
NAMED_ENUM(StreetProp, Sandbags, Crates, Hay, Trough, Cart, Stack, Shed, Perch)

/// Before it is turned: its long side lies along x.
Vec3 PropSize(StreetProp kind);
/// Solid, without covers.
Ref<Object> AddStreetProp(Ref<Object> parent, StreetProp kind, Vec3 position, float yaw = 0);

// The town's pieces (town_pieces.cpp). They stand on the origin and show their fronts to -z.

/// Its front wall is at z = 0, with the porch before it. `style` picks the colours, the gable and the sign.
Shape TownHouse(Vec3 size, int style);
/// As much of that house as tells when it is seen over other roofs.
Shape TownHouseSkyline(Vec3 size, int style);
/// Flat capitals, centred on the origin. It has the letters that the town's signs need.
Shape Lettering(std::string_view text, float height);
Shape TownGate();
Shape WaterTower();
Shape WindPump();
Shape ClockTower();
Shape Cactus(float height);
Shape Mesa(float radius, float height, int seed);
/// A rope of pennants along x, which sags from its ends at y = 0.
Shape Bunting(float span);
/// The bulbs that hang on that rope.
Shape BuntingLights(float span);
Shape Tumbleweed();

}  // namespace zv::content
