#pragma once

#include "foundation/audio/sound_components.h"

namespace zv::content {

/// Makes an effect a child that waits to be switched on, and then plays that sound too, if one is named. Returns it.
inline Ref<Object> AddEffect(Ref<Object> parent, Ref<Object> effect, Vec3 position = {}, const char* sound = nullptr) {
    effect->SetActive(false);
    effect->SetParent(parent, Keep::LocalPose);
    effect->SetLocalPosition(position);
    if (sound) effect->Add<SoundsPlayer>()->onEnableSound = LoadSound(sound);
    return effect;
}

}  // namespace zv::content
