#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The cutscenes of the bubble episode. They play at the home end of the stadium, which story layouts keep clear.
namespace zv::content {

/// Where the player starts every story level, facing +z.
inline constexpr Vec3 kHomeSpot{0, 0, -19};
/// Nothing may stand nearer the home end than this z.
inline constexpr float kHomeEndLine = -12.5f;

/// A place measured from that spot.
constexpr Vec3 Home(float x, float z, float y = 0) {
    return {kHomeSpot.x + x, y, kHomeSpot.z + z};
}

inline constexpr float kGatecrashSeconds = 6;
inline constexpr float kRopeDropSeconds = 6.2f;
inline constexpr float kChestTheftSeconds = 11.5f;
inline constexpr float kKidnappingSeconds = 11.5f;

/// The hero dashes in on three jeering rivals and scatters them.
Ref<Object> BuildGatecrashIntro();
/// The hero drops from a helicopter's rope.
Ref<Object> BuildRopeDropIntro();
Ref<Object> BuildChestTheft();
Ref<Object> BuildKidnapping();

/// The whole cast dances round a podium; after the level of the kidnapping, the rescue instead.
Ref<Object> BuildCelebration();
Ref<Object> BuildSadCelebration();

}  // namespace zv::content
