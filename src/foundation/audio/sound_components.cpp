/*
 * Small components that act when their object is created or enabled and reach audio through the
 * sound manager's static functions or an audio source on the same object. The sound setting is
 * read on enabling, so a later change takes effect only when the object is enabled again.
 */
#include "foundation/audio/sound_components.h"

#include "engine/ui/control.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"

namespace zv {

void SoundsPlayer::OnEnable() {
    SoundManager::playsound(onEnableSound);
}

void ButtonClickSoundPlayer::OnCreate() {
    const Ref<ui::Control> control = object().Get<ui::Control>();
    if (!control) return Log::Error("WRONG CLICK PLAYER{}", object().name());
    // A copy of a live button already holds its original's listener.
    control->feedback.Remove(self());
    control->feedback.Add(*this, &ButtonClickSoundPlayer::PlayClick);
}

void ButtonClickSoundPlayer::PlayClick() {
    // With sound off this still vibrates, because the manager checks for the button clip before it
    // checks the sound setting.
    SoundManager::PlayButtonClick();
    VibrationManager::TriggerMediumImpact();
}

void TurnOfAudio::OnEnable() {
    const Ref<AudioSource> source = object().Get<AudioSource>();
    if (source && !GameConstants::isSoundOn()) source->SetEnabled(false);
}

void TurnOfAudioOnGameplay::OnEnable() {
    object().GetOrAdd<AudioListener>()->SetEnabled(true);
    // Outside a running mode the manager's listener is left as it was.
    if (RunningMode()) SoundManager::SetListening(false);
}

}  // namespace zv
