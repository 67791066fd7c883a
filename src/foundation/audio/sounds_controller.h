/*
 * Offers one method without arguments per sound, so that an event can call it without knowing
 * about clips. Each method passes its field to Play, which loads the clip and sends it to the
 * shared sound manager. Nothing about playback is kept here, so several controllers share the same
 * pool of effect sources.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace zv::VantorUI {

/// The sounds that buttons and animation events play. The fields name the clips, which load when first played.
class SoundsController : public Behaviour<SoundsController> {
public:
    // These are names for LoadSound, not loaded sounds. Changing one changes what its method plays
    // from the next call on, and emptying it silences that method.
    std::string StarSoundClip = "star";
    std::string GunshotSoundClip = "machineGunShot";
    std::string ReloadSoundClip = "reload";
    std::string TechAppearSoundClip = "techAppear";
    std::string WeaponUnlockedSoundClip = "unlock";
    std::string KnifeSoundClip = "knife";
    std::string PistolSoundClip = "pistolShot";
    std::string RifleSoundClip = "rifleShot";
    std::string ShotgunSoundClip = "shotgunShot";
    std::string ShotgunReloadSoundClip = "pump";
    std::string SniperSoundClip = "sniperShot";
    // The shouts come in male and female pairs, and the current character decides which is used.
    // Keep both names of a pair filled, or one voice falls silent.
    std::string heyMaleSoundClip = "heyMale";
    std::string heyFemaleSoundClip = "heyFemale";
    std::string stopMaleSoundClip = "stopMale";
    std::string stopFemaleSoundClip = "stopFemale";
    std::string coinsDropSoundClip = "coinsDrop";
    std::string collectCoinsSoundClip = "collectCoins";
    std::string chestDropSoundClip = "chestDrop";
    std::string chestOpenSoundClip = "chestOpen";
    std::string powerUpSoundClip = "powerUp";

    void btnStarSound() { Play(StarSoundClip); }
    void btnGunshotSound() { Play(GunshotSoundClip); }
    void btnReoloadSound() { Play(ReloadSoundClip); }
    void btnTechAppearSound() { Play(TechAppearSoundClip); }
    void btnWeaponUnlockedSound() { Play(WeaponUnlockedSoundClip); }
    void btnKnifeSound() { Play(KnifeSoundClip); }
    void btnPistolSound() { Play(PistolSoundClip); }
    void btnRifleSound() { Play(RifleSoundClip); }
    void btnShotgunSound() { Play(ShotgunSoundClip); }
    void btnShotgunReloadSound() { Play(ShotgunReloadSoundClip); }
    void btnSniperSound() { Play(SniperSoundClip); }
    void PlayCoinsDropSound() { Play(coinsDropSoundClip); }
    void PlayCoinsCollectSound() { Play(collectCoinsSoundClip); }
    void PlayChestOpenSound() { Play(chestOpenSoundClip); }
    void PlayChestDropSound() { Play(chestDropSoundClip); }
    void PlayPowerUpSound() { Play(powerUpSoundClip); }

    /// "Hey!" and, a moment later, "Stop!", in the current character's voice.
    void PlayHeySound();
    // Also the delayed second half of PlayHeySound; called directly, it shouts "Stop!" alone.
    void PlayStopSound();
    // Stops the effects of the whole game, not just those started here.
    void StopAllSounds();

private:
    static void Play(const std::string& clipName);
};

}  // namespace zv::VantorUI
