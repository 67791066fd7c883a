#pragma once

#include "engine/core/behaviour.h"
#include "foundation/modes/mode_manager.h"

namespace zv::LevelSystem {
class LevelAI;
}
namespace zv::ui {
class Text;
}

namespace zv::Vantor {

/// Spawns the bots of a team match.
class TeamManager : public Behaviour<TeamManager> {
public:
    /// The templates of a red and of a green bot, switched off.
    Ref<Object> enemyNpc;
    Ref<Object> playerNpc;
    /// The spawn points of red and of green.
    std::vector<Ref<LevelSystem::LevelAI>> enemiesInLevel;
    std::vector<Ref<LevelSystem::LevelAI>> playersInLevel;
    bool canEnemyThrowGrenade = true;

    /// A bot on every point.
    void generateTeams();
    /// A bot on a random point of its team.
    void generateTeamMember(TEAM team);
    /// Still switched off. Two bots in three set out for where the player is now.
    Ref<Object> createCharacter(TEAM team, Vec3 position, Quat rotation) const;
    Ref<LevelSystem::LevelAI> getRespawnLocation() const;
    /// The bots of both teams.
    static void turnOfAllNpc();

private:
    Object& SendIn(TEAM team, const LevelSystem::LevelAI& point) const;
};

/// The score on the HUD.
class MultiplayerFooter : public Behaviour<MultiplayerFooter> {
public:
    Ref<ui::Text> greenText;
    Ref<ui::Text> redText;
    Ref<ui::Text> playerText;

    void updateFooter();
};

}  // namespace zv::Vantor
