#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace zv {

/// Plays all music and effects, unless the player has switched sound off. It lives for the whole run. Its functions do
/// nothing while there is no manager, so callers need not ask.
class SoundManager : public Behaviour<SoundManager> {
public:
    static inline Ref<SoundManager> instance;

    Sound menubg;
    Sound inagamebg;
    Sound bossBg;
    Sound buttonClick;

    // The manager makes these itself.
    Ref<AudioListener> audioListener;
    Ref<AudioSource> bgSource;
    std::array<Ref<AudioSource>, 7> effects;
    Ref<AudioSource> repeatingSound;

    /// Starts that music from its beginning.
    static void UpdateBgSound(const Sound& target);
    static void PlayMenuMusic();
    static void PlayInGameMusic();
    static void PlayBossMusic();
    /// Kept within 0.1 to 0.6.
    static void setBgVolume(float target);

    /// On the first free source; when all are busy the first is cut short.
    static void playsound(const Sound& b, float volume = 1);
    static void PlayButtonClick();
    /// On a source of its own, in place of what was there.
    static void repeatsound(const Sound& b);
    /// Leaves the music playing.
    static void stopalleffect();

    /// A level's camera hears during play, the manager at all other times.
    static void SetListening(bool isListening);

private:
    void OnCreate() override;
    void vibrateOnButtonClick(const Sound& target) const;
};

}  // namespace zv
