/*
 * Builds one music source, a pool of effect sources, one repeating source and a listener on a
 * single object, then serves static calls through the shared instance. Music and effects both pass
 * through Restart. The sound setting is read at each call, so a sound asked for while it is off is
 * dropped, not queued.
 */
#include "foundation/audio/sound_manager.h"

#include "foundation/audio/vibration_manager.h"
#include "foundation/settings/game_constants.h"

namespace zv {
namespace {

constexpr float kQuietestMusic = 0.1f;
constexpr float kLoudestMusic = 0.6f;

// A source that is disabled takes the new clip but stays silent.
void Restart(AudioSource& source, const Sound& clip) {
    source.Stop();
    source.clip = clip;
    if (source.enabled()) source.Play();
}

}  // namespace

void SoundManager::OnCreate() {
    KeepAcrossScenes(object());
    // Must be set before the music starts below, since the static functions return at once without
    // an instance. The sources must exist by then too.
    instance = this;

    audioListener = object().Add<AudioListener>();
    bgSource = object().Add<AudioSource>();
    bgSource->loop = true;
    bgSource->volume = kLoudestMusic;
    for (Ref<AudioSource>& effect : effects) effect = object().Add<AudioSource>();
    repeatingSound = object().Add<AudioSource>();
    repeatingSound->loop = true;

    PlayMenuMusic();
}

void SoundManager::UpdateBgSound(const Sound& target) {
    if (!instance) return;
    if (GameConstants::isSoundOn()) {
        Restart(*instance->bgSource, target);
    } else {
        // The target is not stored, so music has to be asked for again once sound is back on.
        instance->bgSource->Stop();
    }
}

void SoundManager::PlayMenuMusic() {
    if (instance) UpdateBgSound(instance->menubg);
}

void SoundManager::PlayInGameMusic() {
    if (instance) UpdateBgSound(instance->inagamebg);
}

void SoundManager::PlayBossMusic() {
    if (instance) UpdateBgSound(instance->bossBg);
}

void SoundManager::setBgVolume(float target) {
    // A target of 0 gives 0.1 and a target of 1 gives 0.6, so this can't mute the music.
    if (instance) instance->bgSource->volume = std::clamp(target, kQuietestMusic, kLoudestMusic);
}

void SoundManager::playsound(const Sound& b, float volume) {
    if (!instance) return;
    // Comes before the sound check so that a button click is felt even with sound off.
    instance->vibrateOnButtonClick(b);
    if (!GameConstants::isSoundOn()) return stopalleffect();

    const auto& effects = instance->effects;
    const auto idle = std::ranges::find_if(effects, [](Ref<AudioSource> source) { return !source->playing(); });
    // With seven sources busy, an eighth sound takes over the first one.
    AudioSource& source = idle == effects.end() ? *effects.front() : **idle;
    // Set on every use, because a reused source still has the volume of its last sound.
    source.volume = volume;
    Restart(source, b);
}

void SoundManager::PlayButtonClick() {
    if (instance) playsound(instance->buttonClick);
}

void SoundManager::repeatsound(const Sound& b) {
    if (!instance) return;
    if (!GameConstants::isSoundOn()) return stopalleffect();
    Restart(*instance->repeatingSound, b);
}

void SoundManager::stopalleffect() {
    if (!instance) return;
    for (const Ref<AudioSource>& effect : instance->effects) effect->Stop();
    instance->repeatingSound->Stop();
}

void SoundManager::SetListening(bool isListening) {
    if (instance) instance->audioListener->SetEnabled(isListening);
}

void SoundManager::vibrateOnButtonClick(const Sound& target) const {
    if (target && target == buttonClick) VibrationManager::Vibrate();
}

}  // namespace zv
