#pragma once

#include "combat/controls/tutorial_states.h"
#include "foundation/modes/mode_manager.h"

namespace zv::Characters {
class PlayerGenerator;
class RagDolCreator;
}  // namespace zv::Characters

namespace zv::Pickables {
class PickableManager;
}

namespace zv::Vantor {

class CharacterPropertiesHolder;
class GameplaySoundManager;
class HudManager;
class PlayerManager;
class ZavozOderNPCCustomization;

/// A mode manager as combat sees it: the parts that every level has, and the few things that they ask of their mode.
class CombatMode : public ModeManager {
public:
    Ref<Characters::PlayerGenerator> playerGenerator;
    Ref<PlayerManager> playerManager;
    Ref<HudManager> hudmanager;
    Ref<CharacterPropertiesHolder> characterProperties;
    Ref<GameplaySoundManager> gameplaySoundManager;
    Ref<ZavozOderNPCCustomization> zavozOderNPCCustomization;
    Ref<Characters::RagDolCreator> ragDolCreator;
    Ref<Pickables::PickableManager> pickableManager;

    /// Empty outside a level.
    static Ref<CombatMode> Running();
    /// `Off` outside a level too.
    static StoryTutorial::TutorialStates RunningTutorialState();
    static bool IsTutorialRunning() { return RunningTutorialState() != StoryTutorial::TutorialStates::Off; }

    Ref<Object> player() const override;
    Ref<Object> hudPanel() const override;

    /// Fits a new player, still switched off, to this mode. `player()` is already the new one, and its leave to take
    /// cover is set; the camera and the map are pointed at it afterwards.
    virtual void OnPlayerSpawned(Object& /*player*/) {}
    /// `Off` when the level has no tutorial, or no longer has one.
    virtual StoryTutorial::TutorialStates tutorialState() const { return StoryTutorial::TutorialStates::Off; }
    /// The aim has come to rest on a rival during the swipe lesson.
    virtual void OnTutorialTargetSighted() {}
    /// The last chance to move the spawn marker of that index.
    virtual void BeforeEnemySpawn(int /*markerIndex*/) {}
    /// Called after each batch of enemies has been spawned.
    virtual void clearMemory() {}
};

}  // namespace zv::Vantor
