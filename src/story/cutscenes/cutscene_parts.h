#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"
#include "foundation/modes/mode_manager.h"

namespace zv {
class VirtualCamera;
}
namespace zv::Vantor {
class ZavozOderNPCCustomization;
}

// The small components that adjust a cutscene as it starts.
namespace zv::VantorCutScenes {

/// Beside the kidnapping's timeline: a player who is Mia sees somebody else carried off.
class KidnapingCutsceneCharacterSetup : public Behaviour<KidnapingCutsceneCharacterSetup> {
public:
    Ref<Object> kidnappedCharacterReplacement;
    std::string kidnappedCharacterAnimationTrackName;
    std::string kidnappedCharacterActivationTrackName;
    /// The double that a kidnapper carries.
    Ref<Object> kidnappedCharacterNPCChildReplacement;
    std::string kidnappedCharacterNPCChildActivationTrackName;

private:
    void OnEnable() override;
};

/// Dresses an actor in its team's suit.
class MultiplayerTeamSuitSetup : public Behaviour<MultiplayerTeamSuitSetup> {
public:
    /// In a team match, the match's own suits replace these.
    TexturePtr currentRedTeam;
    TexturePtr currentGreenTeam;
    TEAM team = TEAM::GREEN;

private:
    void OnEnable() override;
};

/// Dresses an actor as one of the level's enemies.
class CharacterCopyCustomization : public Behaviour<CharacterCopyCustomization> {
public:
    enum class CharacterType { PLAYER, NPC };

    CharacterType type = CharacterType::NPC;
    Ref<Vantor::ZavozOderNPCCustomization> custom;

private:
    void OnEnable() override;
};

/// Shrinks to nothing at the touch of a trigger tagged "CutScenePlayer".
class CollisionDetector : public Behaviour<CollisionDetector> {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Runs a camera along its dolly path over and over, in real time, and removes its own object after a while.
class DollyTrackCameraManager : public Behaviour<DollyTrackCameraManager> {
public:
    Ref<Object> dollyTrackCamera;
    /// Points of the path a second.
    float speed = 0.1f;
    float destroySelfAfterTime = 5;
    Ref<VirtualCamera> trackDolly;
    float pathPosition = 0;
    float pathLength = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// An authoring aid: gives one figure the components of another, or takes them away again.
class CharacterSetupForCutScenes : public Behaviour<CharacterSetupForCutScenes> {
public:
    Ref<Object> sourceObject;
    Ref<Object> targetObject;

    void SetupCharacter() const;
    void RemoveTargetObjectComponents() const;
};

}  // namespace zv::VantorCutScenes
