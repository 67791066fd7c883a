/*
 * Brings a level's enemies in batches and asks for the summary when all are dead. A kill or the
 * order to begin enters at updateNpc, which moves on only when nobody is alive and no batch is
 * arriving. MoveOn then starts SpawnBatch, which takes markers in order through currentNPCIndex.
 * aliveNPC and isSpawningBatch_ together keep two batches from overlapping.
 */
#include "combat/waves/npc_manager.h"

#include "combat/combat_mode.h"
#include "combat/enemies/custom_ai.h"
#include "combat/looks/npc_customization.h"
#include "combat/player/weapon_changer.h"
#include "combat/waves/check_for_ground.h"
#include "kit/ai/brain/fighter_brain.h"

namespace zv::Vantor {
namespace {

using Kelvro::FighterBrain;
using LevelSystem::LevelAI;

constexpr int kLargestBatch = 7;
constexpr float kSecondsBetweenPairs = 2;
/// Seen from a helicopter, rivals of ordinary size would be specks.
constexpr float kRoofTopScale = 1.5f;

bool IsOnFoot() {
    return IsRunning(ModeKind::Story, ModeKind::Maze);
}

void SendAfterPlayer(Object& enemy) {
    const Ref<ModeManager> mode = RunningMode();
    const Ref<FighterBrain> brain = enemy.Get<FighterBrain>();
    // Without a running mode the enemy is sent to the origin.
    if (brain) brain->Start.Position = mode ? mode->playerPosition() : Vec3(0);
    if (!IsRunning(ModeKind::RoofTop)) return;
    enemy.SetLocalScale(Vec3(kRoofTopScale));
    if (brain) brain->Hunt();
}

void Dress(Object& enemy, const LevelAI& marker) {
    const Ref<CombatMode> mode = CombatMode::Running();
    if (!mode || !mode->zavozOderNPCCustomization) return;
    ZavozOderNPCCustomization& suits = *mode->zavozOderNPCCustomization;
    IsOnFoot() ? suits.setupNpcTexture(enemy, marker.weaponMesh) : suits.setupNpcTexture(enemy);
}

}  // namespace

void NPCManager::updateNpc(Vec3 position) {
    // The result is not needed: for the order to begin nobody is alive, so nothing is counted and
    // the first batch follows.
    CountKill(position);
    if (aliveNPC > 0 || isSpawningBatch_) return;
    MoveOn();
}

void NPCManager::MoveOn() {
    if (!areAllEnmiesDead()) {
        GenerateNPCs();
    } else if (const Ref<ModeManager> mode = RunningMode()) {
        mode->RequestSummary();
    }
}

void NPCManager::GenerateNPCs() {
    // The balloon escape asks for the next batch as well as the kill that ended the last one.
    if (aliveNPC > 0 || isSpawningBatch_) return;
    // Raised before the sequence reaches its first wait, so a second request in the same frame is
    // turned away.
    isSpawningBatch_ = true;
    StartSequence(SpawnBatch());
}

Sequence NPCManager::SpawnBatch() {
    enemyNumberInCurrentBatch = 0;
    co_await NextFrame();
    const int firstIndex = currentNPCIndex;
    const int size = numberOfNPCInBatch;
    for (int i = 0; i < size && currentNPCIndex < std::ssize(Enemies); ++i) {
        createNPC();
        // Enemies come in pairs. In a batch of 3, two arrive, 2 seconds pass and the third
        // follows.
        if (i % 2 == 1) co_await Seconds(kSecondsBetweenPairs);
    }
    if (const Ref<CombatMode> mode = CombatMode::Running()) mode->clearMemory();
    updateBatchNumber();
    // Must be lowered before MoveOn below, because GenerateNPCs turns back while it is raised.
    isSpawningBatch_ = false;
    // The player may have wiped the batch out before its last pair arrived.
    if (aliveNPC == 0 && currentNPCIndex > firstIndex) MoveOn();
}

void NPCManager::updateBatchNumber() {
    // The old size is saved before it grows: after a batch of 3 this holds 3 and the next size is
    // 4. A size of 7 stays at 7.
    numberOfNPCsInLastBatch = numberOfNPCInBatch;
    numberOfNPCInBatch = std::min(numberOfNPCInBatch + 1, kLargestBatch);
}

void NPCManager::createNPC() {
    if (const Ref<CombatMode> mode = CombatMode::Running()) mode->BeforeEnemySpawn(currentNPCIndex);
    // The index must be within Enemies; the loop in SpawnBatch checks that before each call.
    const LevelAI& marker = *Enemies[currentNPCIndex];
    Object& enemy = *Instantiate(npcPrefab, marker.object().position(), marker.object().rotation());
    enemy.Add<CheckForGround>();
    if (IsOnFoot()) Brief(enemy, marker);
    SendAfterPlayer(enemy);
    if (IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::Cover)) GiveLevelHealth(enemy);
    setupNpcGrenade(enemy);
    Dress(enemy, marker);

    // Comes after the preparation, so components that start now find their weapon, looks and
    // grenades already settled.
    enemy.SetActive(true);
    ++aliveNPC;
    ++currentNPCIndex;
    // Both counters are raised by now, so listeners to `spawned` see this enemy included.
    FreezeOnArrival(enemy);
    spawned(enemy);
}

void NPCManager::Brief(Object& enemy, const LevelAI& marker) const {
    // An enemy that arrives while nobody is alive gets 0 and does not take cover at once; those
    // who join others get 1.
    if (const auto brain = enemy.Get<FighterBrain>()) brain->TakeCoverImmediatelyChance = aliveNPC == 0 ? 0 : 1;
    if (const auto profile = enemy.Get<CustomAI>()) profile->characterType = marker.characterType;
    if (const auto changer = enemy.Get<WeaponChangerForNpc>()) changer->targetWeapon = marker.weaponMesh;
}

bool NPCManager::IsLastNPCOfCurrentBatch(bool shouldUpdateNumberBeforeCheck) {
    // Pass true once per kill, and false to ask without counting. Tutorial kills are not counted.
    // After a batch of 3, the third counted kill gives true.
    if (shouldUpdateNumberBeforeCheck && !CombatMode::IsTutorialRunning()) ++enemyNumberInCurrentBatch;
    return enemyNumberInCurrentBatch == numberOfNPCsInLastBatch;
}

}  // namespace zv::Vantor
