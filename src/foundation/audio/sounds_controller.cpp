/*
 * Turns clip names into sounds and hands them to the sound manager, which picks the source.
 */
#include "foundation/audio/sounds_controller.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"

namespace zv::VantorUI {
namespace {

constexpr float kSecondsBetweenShouts = 0.3f;

bool IsVoiceMale() {
    // Male is the fallback while no data holder exists.
    return !DataHolder::instance || DataHolder::instance->currentCharacter->isMale;
}

}  // namespace

void SoundsController::Play(const std::string& clipName) {
    // An empty name plays nothing, so a clip can be left out.
    if (!clipName.empty()) SoundManager::playsound(LoadSound(clipName));
}

void SoundsController::PlayHeySound() {
    Play(IsVoiceMale() ? heyMaleSoundClip : heyFemaleSoundClip);
    // "Stop!" looks up the voice again when its turn comes, 0.3 seconds later.
    CallAfter(kSecondsBetweenShouts, &SoundsController::PlayStopSound);
}

void SoundsController::PlayStopSound() {
    Play(IsVoiceMale() ? stopMaleSoundClip : stopFemaleSoundClip);
}
void SoundsController::StopAllSounds() {
    SoundManager::stopalleffect();
}

}  // namespace zv::VantorUI
