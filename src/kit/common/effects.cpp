#include "kit/common/effects.h"

#include "engine/core/global.h"
#include "engine/core/pools.h"
#include "engine/core/random.h"
#include "foundation/settings/game_constants.h"

namespace zv::Kelvro {
namespace {

// Not the world's generator: muting the game must not change how it plays out.
Global<Generator> soundPicker;

}  // namespace

Ref<Object> ShowEffect(Ref<Object> effect, Vec3 position, float seconds, Quat rotation, Ref<Object> parent) {
    if (!effect) return nullptr;
    const Ref<Object> copy = Pools::Spawn(effect, position, rotation, parent);
    Pools::Despawn(copy, seconds);
    return copy;
}

void PlayOneOf(const std::vector<Sound>& sounds, Vec3 position, float volume) {
    if (!sounds.empty() && GameConstants::isSoundOn()) PlayAt(soundPicker->Pick(sounds), position, volume);
}

}  // namespace zv::Kelvro
