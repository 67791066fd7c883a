#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

/// One cue for each of the moments at which a character makes itself noticed.
template <class Cue>
struct AICues {
    Cue Alert;
    Cue Fear;
    Cue BackupCall;
    Cue CopCall;
    Cue CoverSwitch;
    Cue Assault;
};

/// Shows an effect, from a template, over the character's head.
class AIEffects : public Behaviour<AIEffects, AIBase>, public AICues<Ref<Object>> {
private:
    void Receive(const Envelope& envelope) override;
};

/// Plays one of a list of shouts.
class AISounds : public Behaviour<AISounds, AIBase>, public AICues<std::vector<Sound>> {
private:
    void Receive(const Envelope& envelope) override;
};

}  // namespace zv::Kelvro
