/*
 * Sends bots into a team match and shows its score. The opening line-up and later replacements
 * both go through `SendIn`, which makes a switched-off bot, dresses and names it, and only then
 * switches it on. The spawn lists must be filled beforehand, as `MultiPlayerManager` does in its
 * setup.
 */
#include "modes/team/team_manager.h"

#include "combat/looks/npc_customization.h"
#include "combat/waves/wave_spawner.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "foundation/campaign/level_ai.h"
#include "kit/ai/brain/fighter_brain.h"
#include "modes/team/multi_player_manager.h"

namespace zv::Vantor {
namespace {

using LevelSystem::LevelAI;

/// One bot in this many keeps its template's goal.
constexpr int kLonerOdds = 3;

/// A number that has changed plays its entrance again.
void ShowScore(ui::Text& label, int score) {
    // `exchange` stores the new text and hands back the old one, so this compares old with new.
    // Going from 4 to 5 replays the label; 5 again leaves it alone.
    if (std::exchange(label.text, std::to_string(score)) == label.text) return;
    label.object().SetActive(false);
    label.object().SetActive(true);
}

}  // namespace

void TeamManager::generateTeams() {
    for (const Ref<LevelAI>& point : enemiesInLevel) SendIn(TEAM::RED, *point);
    for (const Ref<LevelAI>& point : playersInLevel) SendIn(TEAM::GREEN, *point);
}

void TeamManager::generateTeamMember(TEAM team) {
    Object& bot = SendIn(team, *Random().Pick(team == TEAM::RED ? enemiesInLevel : playersInLevel));
    // Only red replacements are frozen; green ones and the opening teams are not.
    if (team == TEAM::RED) WaveSpawner::FreezeOnArrival(bot);
}

Object& TeamManager::SendIn(TEAM team, const LevelAI& point) const {
    Object& bot = *createCharacter(team, point.object().position(), point.object().rotation());
    if (const auto suits = CombatMode::Running()->zavozOderNPCCustomization)
        suits->setupMultiplayerNpcTexture(bot, team);
    bot.SetName(std::string(ToText(team)));
    bot.SetActive(true);
    return bot;
}

Ref<Object> TeamManager::createCharacter(TEAM team, Vec3 position, Quat rotation) const {
    const Ref<Object> bot = Instantiate(team == TEAM::RED ? enemyNpc : playerNpc, position, rotation);
    // Of the draws 0, 1 and 2, a 1 keeps the template's goal. The position is read once, so the
    // bot's goal does not follow the player.
    if (Random().Range(0, kLonerOdds) != 1) {
        bot->Get<Kelvro::FighterBrain>()->Start.Position = RunningMode()->playerPosition();
    }
    if (!canEnemyThrowGrenade) WaveSpawner::RemoveGrenades(*bot);
    return bot;
}

Ref<LevelAI> TeamManager::getRespawnLocation() const {
    return Random().Pick(playersInLevel);
}

void TeamManager::turnOfAllNpc() {
    LevelMode::DisableAllAliveEnemies();
}

void MultiplayerFooter::updateFooter() {
    const Ref<MultiPlayerManager> match = MultiPlayerManager::instance;
    // Without a running team match the labels keep their text.
    if (!match) return;
    ShowScore(*greenText, match->greenKill);
    ShowScore(*redText, match->redKill);
    ShowScore(*playerText, match->killedByPlayer);
}

}  // namespace zv::Vantor
