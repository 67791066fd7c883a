#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv {
class AnimatorController;
}
namespace zv::Characters {
class PlayerGenerator;
}

namespace zv::Celebration_NS {

/// Switch its object on and the live player dances where it stands. The player never gets its controls back.
class CelebrationSetup : public Behaviour<CelebrationSetup> {
public:
    /// The dance starts at once, instead of after a turn to the camera.
    bool isCover = true;
    /// Its integer "celebration" picks a dance, from 1 to one less than its number of clips.
    std::shared_ptr<const AnimatorController> celebrationAnimator;
    Ref<Object> confetti;
    Sound celebrationClip;
    Sound fireWorks;
    /// Left empty, these are the running mode's.
    Ref<Object> player;
    Ref<Object> gameplayCamera;
    bool stopPlayingCelebrationSound = false;
    /// Just before the dance when `isCover`; the flag runner's `SetCelebrationLookAt` joins it.
    Event<> takePose;

    // The camera's swing.
    Quat targetRotation;
    bool shouldLerp = false;
    float speed = 0;
    // The player's turn.
    Quat targetPlayerRotation;
    bool shouldRotatePlayer = false;
    float playerRotationSpeed = 0;

    /// The dances take turns from level to level.
    void StartCelebration();
    void ShowConfetti();
    void PlayFireWorksSound();
    void PlayCelebrationSound();

private:
    void OnEnable() override { StartSequence(Celebrate()); }
    void OnUpdate() override;
    Sequence Celebrate();
    Sequence Settle();
    void TakeControlsAway() const;
    void LevelCamera() const;
    void StartTurns();
};

/// The rescue that ends the kidnapping. Its two actors give way to the player's character.
class KidnappedRetrievedCelebration : public Behaviour<KidnappedRetrievedCelebration> {
public:
    /// Who is rescued when the player is the one who was kidnapped.
    CharacterPrefName kidnappedReplacementState{};
    // Whom the two actors look like.
    CharacterPrefName kidnappedState{};
    CharacterPrefName playerState{};
    Ref<Object> kidnapped;
    Ref<Object> player;
    Sound audio;
    /// Shown one after another.
    std::vector<Ref<Object>> effects;
    Ref<Characters::PlayerGenerator> playerGenerator;

private:
    void OnEnable() override;
    Ref<Object> StandInFor(const Object& actor, CharacterName character) const;
    Sequence ShowEffects();
    Sequence PlayAudio();
};

}  // namespace zv::Celebration_NS
