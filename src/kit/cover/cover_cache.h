#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv::Kelvro {

class Cover;

/// A free place behind a cover.
struct CoverItem {
    float Distance = 0;
    /// -1 at the left corner, 1 at the right, 0 along the front.
    int Direction = 0;
    Ref<Kelvro::Cover> Cover;
    Vec3 Position{0};
};

/// The places around a point where a fighter could take cover, nearest first.
class CoverCache {
public:
    std::vector<CoverItem> Items;

    /// With `detailedPositions` a tall cover offers its open corners instead of its nearest point.
    void Reset(Vec3 observer, float maxDistance, bool detailedPositions = true);
    void ResetDistance(Vec3 observer);
    /// Appends that place, or the next free one along a low cover. It does not sort.
    void consider(Cover& cover, Vec3 position, int direction, Vec3 observer, float maxDistance);

private:
    void Sort();
};

}  // namespace zv::Kelvro
