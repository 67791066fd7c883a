/*
 * Plays a level's sounds by picking at random from lists that may be empty, and keeps the radio
 * going as an endless sequence until it is stopped.
 */
#include "combat/hud/gameplay_sound_manager.h"

#include "foundation/audio/sound_manager.h"
#include "kit/ai/brain/fighter_core.h"
#include "kit/common/effects.h"

namespace zv::Vantor {
namespace {

void PlayAny(const std::vector<Sound>& clips) {
    if (!clips.empty()) SoundManager::playsound(Random().Pick(clips));
}

}  // namespace

void GameplaySoundManager::playEnemyKillSound(bool isHeadshoot) {
    if (!SoundManager::instance) return;
    // With three clips, the first three kills play clips 0 to 2, headshots or not, and the fourth
    // picks from the other lists.
    if (killSoundIndex < std::ssize(enemyKills)) {
        SoundManager::playsound(enemyKills[killSoundIndex++]);
    } else {
        PlayAny(isHeadshoot ? headshoots : enemyKillsRepeatingSound);
    }
}

void GameplaySoundManager::playGoSound() const {
    PlayAny(go);
}

void GameplaySoundManager::playRadio() {
    // Without this a second call would leave the first loop running with its id overwritten.
    stopRadio();
    radioCalls_ = StartSequence(Chatter());
}

Sequence GameplaySoundManager::Chatter() {
    while (true) {
        // The wait opens the loop, so the `continue` below still pauses before the next try.
        co_await Seconds(Random().Range(minRadioDelay, maxRadioDelay));
        if (!SoundManager::instance) continue;
        const std::vector<Ref<Kelvro::FighterCore>> rivals = FindAll<Kelvro::FighterCore>();
        Kelvro::PlayOneOf(radio, rivals.empty() ? Vec3(0) : Random().Pick(rivals)->object().position());
    }
}

}  // namespace zv::Vantor
