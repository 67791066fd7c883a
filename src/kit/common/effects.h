#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace zv::Kelvro {

/// Shows a pooled copy of an effect template and takes it back after that long. Does nothing without a template.
Ref<Object> ShowEffect(Ref<Object> effect, Vec3 position, float seconds, Quat rotation = {}, Ref<Object> parent = {});
/// Plays one sound of the list, if it has any and the player has not switched sound off.
void PlayOneOf(const std::vector<Sound>& sounds, Vec3 position, float volume = 1);

}  // namespace zv::Kelvro
