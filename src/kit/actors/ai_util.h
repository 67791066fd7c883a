#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv::Kelvro {
class Actor;
class Cover;
}  // namespace zv::Kelvro

namespace zv::Kelvro::AIUtil {

/// Fills `actors` (a `Scratch` list, say) with the living ones whose body touches the sphere.
void FindActors(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore = {});
void FindActorsIncludingDead(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore = {});

/// No user of the cover or of its neighbours, other than `newcomer`, stands within `threshold` of the position.
bool IsCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer);
bool IsJustThisCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer);

}  // namespace zv::Kelvro::AIUtil
