/*
 * Answers certain messages with an effect or a sound. CueFor holds the mapping and the conditions
 * for both components, so each Receive only has to play what it gets back.
 */
#include "kit/ai/extras/ai_cues.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/common/effects.h"

namespace zv::Kelvro {
namespace {

constexpr float kEffectSeconds = 3;

/// Null when the message has no cue, or the character can give none.
template <class Cue>
const Cue* CueFor(const Envelope& envelope, const AICues<Cue>& cues, const Component& part) {
    // Points into the component's own cues, so nothing is copied and the result must not outlive
    // the component.
    const Cue* cue = envelope.Is(Msg::OnAlerted)        ? &cues.Alert
                     : envelope.Is(Msg::OnScared)       ? &cues.Fear
                     : envelope.Is(Msg::OnBackupCall)   ? &cues.BackupCall
                     : envelope.Is(Msg::OnCopCall)      ? &cues.CopCall
                     : envelope.Is(Msg::OnCoverSwitch)  ? &cues.CoverSwitch
                     : envelope.Is(Msg::OnAssaultStart) ? &cues.Assault
                                                        : nullptr;
    if (!cue || !part.running()) return nullptr;
    const Ref<Actor> actor = part.object().Get<Actor>();
    // A cue is returned only with a living Actor, which is why AIEffects reads TopPosition without
    // a test.
    return actor && actor->IsAlive() ? cue : nullptr;
}

}  // namespace

void AIEffects::Receive(const Envelope& envelope) {
    // The component is passed twice: as its AICues base, from which the cue type is deduced, and
    // as the part whose state is checked.
    if (const auto* effect = CueFor(envelope, *this, *this)) {
        ShowEffect(*effect, object().Get<Actor>()->TopPosition(), kEffectSeconds, {}, object());
    }
}

void AISounds::Receive(const Envelope& envelope) {
    if (const auto* sounds = CueFor(envelope, *this, *this)) PlayOneOf(*sounds, object().position());
}

}  // namespace zv::Kelvro
