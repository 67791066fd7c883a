/*
 * Loads several sounds by name in one call, keeping the order and any repeats of the names given.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/audio.h"

namespace zv::content {

inline std::vector<Sound> LoadSounds(std::initializer_list<const char*> names) {
    std::vector<Sound> sounds;
    for (const char* name : names) sounds.push_back(LoadSound(name));
    return sounds;
}

}  // namespace zv::content
