#pragma once

#include <vector>

#include "combat/combat_mode.h"
#include "content/hud/hud.h"
#include "engine/core/behaviour.h"
#include "foundation/campaign/level.h"
#include "foundation/campaign/level_ai.h"

namespace zv {

namespace Vantor {
class NPCManager;
}

/// The least of a mode that a fight needs, with the real player, HUD and spawner, in the stadium. It can pose as any
/// kind of mode.
///
///     PracticeLevel& level = PracticeLevel::Build();
///     level.AddMarker({0, 0, 10}, CHARACTERTYPE::ATTACKER);
///     level.Begin();
class PracticeLevel : public Behaviour<PracticeLevel, Vantor::CombatMode> {
public:
    static constexpr Vec3 kPlayerStart{0, 0, -18};

    ModeKind posesAs = ModeKind::Story;
    StoryTutorial::TutorialStates lesson = StoryTutorial::TutorialStates::Off;
    LevelSystem::Level level;
    Ref<Vantor::NPCManager> npcManager;
    content::HudParts hud;

    bool isOver = false;
    bool isPlayerDead = false;

    /// Awake on return, with the player spawned but not yet switched on. Without bunkers the field is open.
    static PracticeLevel& Build(ModeKind kind = ModeKind::Story, bool withBunkers = false);

    /// The enemy will face the player's end.
    void AddMarker(Vec3 position, LevelSystem::CHARACTERTYPE profile = LevelSystem::CHARACTERTYPE::BASIC,
                   WEAPONMESH weapon = WEAPONMESH::RIFLE);
    /// Switches the player on, and starts the first batch if there are markers.
    void Begin(int firstBatch = 1);
    /// The living ones, in the order they came.
    static std::vector<Ref<Object>> Enemies();

    ModeKind kind() const override { return posesAs; }
    std::string_view stateName() const override { return isOver ? "SUMMARY" : "GAMEPLAY"; }
    StoryTutorial::TutorialStates tutorialState() const override { return lesson; }
    void OnTutorialTargetSighted() override { lesson = StoryTutorial::TutorialStates::Shoot; }
    void onEnemyKill(const Kill& kill) override;
    void onPlayerKill() override { isPlayerDead = true; }
    void revivePlayer() override { isPlayerDead = false; }
    void killAllAliveEnemies() override;
    void RequestSummary() override { isOver = true; }

private:
    std::vector<Ref<LevelSystem::LevelAI>> markers_;
};

}  // namespace zv
