#pragma once

#include <vector>

#include "engine/core/object.h"
#include "kit/motor/cover_state.h"
#include "kit/motor/motor_settings.h"

namespace zv::Kelvro {

class Cover;

/// The covers around a moving character, and which of them it could take, crouch by or climb.
class CoverSearch {
public:
    static Ref<Cover> GetCover(const Object& object);

    void Update(const CoverState& current, Vec3 position, Vec3 head, float takeRadius, float crouchRadius,
                float climbRadius, float capsuleRadius, const CoverSettings& settings);
    void Clear() { covers_.clear(); }

    /// Prefers the cover in use.
    Ref<Cover> FindClosest() const;
    bool FindClosestCrouchPosition(Vec3& position) const;
    Ref<Cover> FindClimbCoverInDirection(Vec3 direction) const;

private:
    bool doesCoverFit(const Cover& cover, bool checkDistance) const;
    bool IsCurrent(const Cover& cover) const;

    std::vector<Ref<Cover>> covers_;
    Ref<Cover> current_;
    CoverSettings settings_;
    Vec3 position_{0};
    float crouchRadius_ = 0;
    float capsuleRadius_ = 0;
};

/// Fills `covers` with those whose trigger touches the sphere.
void FindCovers(std::vector<Ref<Cover>>& covers, Vec3 position, float radius);

}  // namespace zv::Kelvro
