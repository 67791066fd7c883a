#pragma once

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

// The small components that tie objects to the sound manager.

namespace zv {

/// Plays a clip each time it is enabled.
class SoundsPlayer : public Behaviour<SoundsPlayer> {
public:
    Sound onEnableSound;

private:
    void OnEnable() override;
};

/// Gives the button or other control on its object the click sound and haptic.
class ButtonClickSoundPlayer : public Behaviour<ButtonClickSoundPlayer> {
private:
    void OnCreate() override;
    void PlayClick();
};

/// Silences the audio source on its object while sound is off.
class TurnOfAudio : public Behaviour<TurnOfAudio> {
private:
    void OnEnable() override;
};

/// On a level's camera: makes its listener the one that hears.
class TurnOfAudioOnGameplay : public Behaviour<TurnOfAudioOnGameplay> {
private:
    void OnEnable() override;
};

}  // namespace zv
