#pragma once

#include <functional>
#include <string>

#include "content/sounds/synth.h"

namespace zv::content {

/// Defines an effect whose loudest sample is `peak`.
void Effect(std::string name, float peak, std::function<void(Synth&)> recipe);
/// Defines "name1" to "name<count>". The recipe gets 0, 1, 2... to vary them by.
void Effects(const std::string& name, int count, float peak, const std::function<void(Synth&, float)>& recipe);

void DefineFightSounds();
void DefineVoiceSounds();
void DefineMenuSounds();
void DefineSetPieceSounds();

}  // namespace zv::content
