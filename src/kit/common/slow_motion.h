#pragma once

#include "engine/core/object.h"

namespace zv::Kelvro {

class CharacterMotor;
struct Hit;

/// The slow-motion last kill as guns, grenades and health see it. Its manager sets `current` when it is created.
class SlowMotion {
public:
    static inline Ref<SlowMotion> current;
    static bool IsPlaying() { return current && current->isSlowmoBeingPlayed; }
    static bool WantsBullets() { return current && (current->shouldDoSlowmoBullet || current->isSlowmoBeingPlayed); }

    /// Armed: the player's next good shot becomes the slow-motion bullet.
    bool shouldDoSlowmoBullet = false;
    /// Stays set for the rest of the scene.
    bool isSlowmoBeingPlayed = false;

    /// Gets each fired bullet, still switched off, and switches it on if it is to fly. One that is left off goes back
    /// to its pool.
    virtual void SlowmoCheck(const Hit& hit, Object& bullet, Ref<CharacterMotor> character, Vec3 origin) = 0;
};

}  // namespace zv::Kelvro
