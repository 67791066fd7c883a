/*
 * Puts rivals at the level's markers and fires the runner's gun at those it meets. `GenerateNPC`
 * starts one `SpawnNext` for each rival, which waits for the end of the frame, builds the rival
 * with `createNPC` and moves on to the next marker. `FireController` works apart from the
 * spawning: a rival entering the zone sets the runner's aim and trigger, and an exit releases
 * them.
 */
#include "modes/flag_capture/npc_manager_flag_capture.h"

#include "combat/looks/npc_customization.h"
#include "engine/physics/collider.h"
#include "foundation/settings/level_constants.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/control/third_person_controller.h"
#include "kit/motor/character_motor.h"
#include "modes/flag_capture/collision_detector.h"
#include "modes/flag_capture/flag_capture_manager.h"

namespace zv::Activity::FlagCapture {
namespace {

using namespace Kelvro;

constexpr int kLargestBatch = 3;
constexpr float kBossScale = 1.1f;
constexpr float kChestHeight = 1.15f;

Ref<Object> Runner() {
    return FlagCaptureManager::instance ? FlagCaptureManager::instance->player() : nullptr;
}

}  // namespace

void NPCManagerFlagCapture::GenerateNPC(int noOfEnemies, bool isPreHand) {
    if (noOfEnemies != 0) numberOfNPCInBatch = noOfEnemies;
    if (aliveNPC > 0) return;
    // `npcGenerated` goes up here, before the rival exists, so that the limit holds although
    // `currentNPCIndex` advances later, in `SpawnNext`. With 5 markers and a request for 5, all
    // five are started, and the size for the next batch becomes min(6, 3) = 3.
    for (int i = 0; i < numberOfNPCInBatch && npcGenerated < std::ssize(Enemies); ++i) {
        ++npcGenerated;
        StartSequence(SpawnNext(isPreHand));
    }
    updateBatchNumber();
}

void NPCManagerFlagCapture::updateBatchNumber() {
    numberOfNPCInBatch = std::min(numberOfNPCInBatch + 1, kLargestBatch);
}

Sequence NPCManagerFlagCapture::SpawnNext(bool isPreHand) {
    co_await EndOfFrame();
    // Nothing suspends between this reading of `currentNPCIndex` and its increment, so spawns
    // begun in the same frame each take their own marker.
    const Ref<Object> enemy = createNPC(*Enemies[currentNPCIndex]);
    if (isPreHand) levelNPCs.push_back(enemy);
    enemy->SetActive(!isPreHand);
    ++aliveNPC;
    ++currentNPCIndex;
}

Ref<Object> NPCManagerFlagCapture::createNPC(const LevelSystem::LevelAI& marker) {
    const FlagCaptureManager& mode = *FlagCaptureManager::instance;
    const Vec3 position = marker.object().position();
    Object& enemy = *Instantiate(DrumelCoverSystem::TemplateFor(npcTemplates, marker.weaponType), position,
                                 LookRotation(Flat(mode.playerPosition() - position)));
    CharacterMotor& motor = *enemy.Get<CharacterMotor>();
    motor.SetEnemyInitializationWait();
    motor.SetEnemyFireTime();
    motor.isEnemyStatic = true;
    if (LevelSystem::LevelConstants::IsCurrentLevelBossMission()) enemy.SetLocalScale(Vec3(kBossScale));

    enemy.Get<FighterBrain>()->Start.Position = mode.playerPosition();
    GiveLevelHealth(enemy);
    setupNpcGrenade(enemy);
    if (mode.zavozOderNPCCustomization) mode.zavozOderNPCCustomization->setupNpcTexture(enemy);
    return enemy;
}

void FireController::OnTriggerEnter(Collider& other) {
    const Ref<Object> runner = Runner();
    const Ref<AIAim> aim = runner ? runner->Get<AIAim>() : nullptr;
    if (!aim || !isNpc(other.object())) return;
    // The aim point is taken once, at entry, 1.15 above the rival's position. `FighterOf` turns a
    // body part into its owner, and is not null here because `isNpc` has just tested it.
    aim->ToAimAt(FighterOf(other.object())->position() + kUp * kChestHeight);
    runner->Get<ThirdPersonController>()->FireInput = true;
}

void FireController::OnTriggerExit(Collider&) {
    const Ref<Object> runner = Runner();
    if (!runner) return;
    runner->Get<ThirdPersonController>()->FireInput = false;
    // Else the gun would go on pointing at the spot after the runner had passed it.
    if (const Ref<AIAim> aim = runner->Get<AIAim>()) aim->ToFaceWalkDirection();
}

}  // namespace zv::Activity::FlagCapture
