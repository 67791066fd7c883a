/*
 * Spawns a cover level's rivals from the markers in Enemies, batch by batch, and decides what
 * follows a batch's last kill. A batch is either created on the next frame by GenerateNPC, or
 * created ahead by GenerateAllNPCs and switched on by ActivateNPC. Both orders pass through
 * BeginBatch, which refuses a batch while another lives, and both count their rivals in with
 * Enlist. npcGenerated counts markers handed out and currentNPCIndex rivals enlisted, so the first
 * can run ahead of the second.
 */
#include "cover/level/npc_manager_for_cover_levels.h"

#include "combat/looks/npc_customization.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "engine/core/json.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;
using LevelSystem::LevelAI;

constexpr int kLargestDefaultBatch = 3;
constexpr float kSecondsBeforeNextRun = 3;
constexpr float kBossScale = 1.1f;

// The rival gets a route object of its own and stands at its first point, not at its marker. An
// empty route leaves it at the marker.
void GiveRoute(Object& enemy, const AIWaypointsForEnemy& original) {
    const Ref<AIWaypointsForEnemy> route = Instantiate(original.object())->Get<AIWaypointsForEnemy>();
    enemy.Get<CharacterHealth>()->movementWayPoint = route;
    enemy.Get<AIWaypointsForEnemy>()->Waypoints = route->Waypoints;
    if (!route->Waypoints.empty()) enemy.SetPosition(route->Waypoints.front().Position);
}

}  // namespace

Ref<Object> TemplateFor(std::vector<NPCTemplates>& templates, LevelSystem::NPCWeaponType weaponType) {
    const auto found = std::ranges::find(templates, weaponType, &NPCTemplates::weaponType);
    if (found == templates.end()) throw DataError(fmt::format("no rival carries a {}", ToText(weaponType)));
    return found->npcTemplate.Get();
}

bool NPCManagerForCoverLevels::BeginBatch(int noOfEnemies) {
    if (noOfEnemies != 0) numberOfNPCInBatch = noOfEnemies;
    if (IsBatchAlive()) return false;
    firstOfBatch_ = currentNPCIndex;
    return true;
}

void NPCManagerForCoverLevels::GenerateNPC(int noOfEnemies, bool isPreHand) {
    if (!BeginBatch(noOfEnemies)) return;
    for (int i = 0; i < numberOfNPCInBatch && npcGenerated < std::ssize(Enemies); ++i) {
        ++npcGenerated;
        // Raised at once, a frame before the rival exists, so that a second order in the same
        // frame finds the batch alive.
        ++arriving_;
        StartSequence(SpawnNext(isPreHand));
    }
    updateBatchNumber();
}

// The markers that are left over belong to earlier stops, from where their rivals could not be hit.
void NPCManagerForCoverLevels::GenerateReinforcements() {
    const int size = currentNPCIndex - firstOfBatch_;
    if (size == 0) return;
    // Fills all the markers left with the last batch's, over and over. With firstOfBatch_ 2 and
    // currentNPCIndex 4, marker 4 becomes 2, 5 becomes 3, and 6 takes 4, which by now is 2 again.
    // The number of rivals in the level stays the same.
    for (int i = currentNPCIndex; i < std::ssize(Enemies); ++i) Enemies[i] = Enemies[i - size];
    GenerateNPC(size);
}

void NPCManagerForCoverLevels::updateBatchNumber() {
    numberOfNPCInBatch = std::min(numberOfNPCInBatch + 1, kLargestDefaultBatch);
}

Sequence NPCManagerForCoverLevels::SpawnNext(bool isPreHand) {
    co_await NextFrame();
    // No wait comes between this and Enlist, so the batch does not seem dead from one frame to the
    // next.
    --arriving_;
    const Ref<Object> enemy = createNPC(*Enemies[currentNPCIndex]);
    isPreHand ? levelNPCs.push_back(enemy) : enemy->SetActive(true);
    Enlist(*enemy);
}

Ref<Object> NPCManagerForCoverLevels::createNPC(const LevelAI& marker) {
    const bool moves = marker.characterType == LevelSystem::CHARACTERTYPE::NONSTATICAI;
    Object& enemy = *Instantiate(TemplateFor(moves ? nonStaticNpcTemplates : npcTemplates, marker.weaponType),
                                 marker.object().position(), marker.object().rotation());
    CharacterMotor& motor = *enemy.Get<CharacterMotor>();
    motor.SetEnemyInitializationWait();
    motor.SetEnemyFireTime();
    motor.isEnemyStatic = !moves;
    motor.hasEnemyTakenCover = false;
    if (moves) GiveRoute(enemy, *marker.wayPointsForEnemy);

    const Ref<CoverManager> mode = CoverManager::instance;
    const Vec3 player = mode ? mode->playerPosition() : Vec3(0);
    // Comes after GiveRoute, which may have moved the rival. Its own height keeps it upright: a
    // rival at height 0 with the player at (4, 2, 9) looks at (4, 0, 9).
    enemy.LookAt({player.x, enemy.position().y, player.z});
    if (mode && LevelSystem::LevelConstants::IsCurrentLevelBossMission()) enemy.SetLocalScale(Vec3(kBossScale));
    FighterBrainForEnemy& brain = *enemy.Get<FighterBrainForEnemy>();
    brain.Start.Position = player;
    GiveLevelHealth(enemy);
    if (!brain.shouldThrowGrenades) RemoveGrenades(enemy);
    if (mode) mode->zavozOderNPCCustomization->setupNpcTexture(enemy);
    return enemy;
}

void NPCManagerForCoverLevels::Enlist(Object& enemy) {
    if (const auto level = CoverLevelsNecessities::instance) level->currentBatchNPCList.push_back(enemy);
    ++aliveNPC;
    ++currentNPCIndex;
    if (enemy.active()) spawned(enemy);
}

void NPCManagerForCoverLevels::updateNpc(Vec3 position) {
    CountKill(position);
    if (aliveNPC > 0) return;
    if (!areAllEnmiesDead()) {
        // The death transition is looked for when the 3 seconds are over, not now, so one that
        // starts in between can still take the run over.
        CallAfter(kSecondsBeforeNextRun, &NPCManagerForCoverLevels::EnableInputDisabler);
    } else if (CoverManager::instance) {
        CoverManager::instance->RequestSummary();
    }
}

void NPCManagerForCoverLevels::EnableInputDisabler() {
    const Ref<CoverLevelsNecessities> level = CoverLevelsNecessities::instance;
    if (level && !level->isShowingLastNPCOfBatchDeathTransition) level->RequestRun();
}

Ref<Object> NPCManagerForCoverLevels::lastEnemy() {
    const Ref<FighterBrainForEnemy> brain = Find<FighterBrainForEnemy>();
    return brain ? Ref<Object>(brain->object()) : nullptr;
}

void NPCManagerForCoverLevels::GenerateAllNPCs() {
    // npcGenerated ends at the full count, so GenerateNPC creates nobody after this.
    for (; npcGenerated < std::ssize(Enemies); ++npcGenerated) levelNPCs.push_back(createNPC(*Enemies[npcGenerated]));
}

void NPCManagerForCoverLevels::ActivateNPC(int noOfEnemies) {
    if (!BeginBatch(noOfEnemies)) return;
    for (int i = 0; i < numberOfNPCInBatch && currentNPCIndex < std::ssize(levelNPCs); ++i) {
        levelNPCs[currentNPCIndex]->SetActive(true);
        // Enlist moves currentNPCIndex on, which steps this loop to the next rival.
        Enlist(*levelNPCs[currentNPCIndex]);
    }
    updateBatchNumber();
}

}  // namespace zv::DrumelCoverSystem
