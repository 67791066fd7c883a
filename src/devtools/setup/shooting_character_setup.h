#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace zv {
class AnimatorController;
}

namespace zv::EditorSetup {

enum class CharacterType { PLAYER, NPC, OFF };

/// Gives a rigged model the components of a player or an enemy. Each step adds only what is missing, so the set-up can
/// be run again. Run it on a template or an inactive object: the components look for each other when they wake.
class ShootingCharacterSetup : public Behaviour<ShootingCharacterSetup> {
public:
    CharacterType type = CharacterType::PLAYER;
    Ref<Object> target;
    std::shared_ptr<const AnimatorController> characterAnimator;

    void setupCharacter();
    /// Its first half: a fighter that works anywhere.
    void SetUpKit();
    /// Its second half: what ties the fighter to a level's rules, HUD and catalogues.
    void SetUpForLevels();

    // The body.
    void setupAnimator();
    void setupRigidBody();
    void setupCollider();
    /// Adds the motor and empties its hands.
    void setupCharacterMotor();
    void setupActor();
    void setupHeadBones();
    void setupIKBone();
    void setupLayer() { setLayer(target); }
    static void setLayer(Ref<Object> parent);
    void setupCharacterHealth();
    void setupCharacterEffect();

    // The player.
    /// The input, with the controller, motor and actor that it drives.
    void setupThirdPersonControls();
    void setupInventory();
    void setupCharacterPlatform();
    void setupCharacterSound();
    void setupCharacterAlert();
    void setupPlayerPaintCleaner();

    // The enemy.
    void setupFighterBrain();
    void setupAiAim();
    void setupAIListener();
    void setupAICommunication();
    void setupAICover();
    void setupAIFire();
    void setupAIInvestigation();
    void setupAIMovement();
    void setupAISearch();
    void setupAISight();

    // For levels.
    /// The player gets the map's arrow instead.
    void setupMapMarker();
    void setupCharacterHealthLinker();
    void setupCharacterWeaponPropertiesLinker();
    void setupGreandeThower();
    void setupAutoFire();
    void setupWeaponChanger();
    void setupJoyStickRun();
    void setupPlayerWeaponPickable();
    void setupPlayerWeaponCleanUp();
    void setupParticlesHitDetector();
    void setupWallStopper();

    /// Not a step of `setupCharacter`. Tells cutscene puppets where "Rifle" and the two grenades are.
    void setupCoverCutSceneGunHolder();

private:
    void SetUpPlayer();
    void SetUpEnemy();
};

}  // namespace zv::EditorSetup
