#pragma once

#include "engine/core/object.h"

/// The layers that fighting depends on: `k...Layer` goes on an object, the masks go into queries.
namespace zv::Kelvro::Layers {

/// Floors, walls and props. It is the layer of every new object.
inline constexpr int kGeometryLayer = 0;
inline constexpr int kCoverLayer = 8;
/// Where a fighter's body goes while it looks through a scope; the play camera does not draw it.
inline constexpr int kScopeLayer = 9;
inline constexpr int kCharacterLayer = 10;
inline constexpr int kZonesLayer = 11;
/// Things that a fighter carries about but that keep their layer whatever its body does.
inline constexpr int kMarkerLayer = 13;

inline constexpr LayerMask Geometry = MaskOf(kGeometryLayer);
inline constexpr LayerMask Cover = MaskOf(kCoverLayer);
inline constexpr LayerMask Scope = MaskOf(kScopeLayer);
inline constexpr LayerMask Character = MaskOf(kCharacterLayer);
inline constexpr LayerMask Zones = MaskOf(kZonesLayer);

}  // namespace zv::Kelvro::Layers
