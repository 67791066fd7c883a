/*
 * Lets a snake swallow a beaten enemy while the level waits. `FeedSnake` picks a free snake, and
 * the creator dresses the figure in its mouth, places the snake and switches it on. `OnEnable`
 * then takes over the view, and from there timers and the clip's own calls drive the scene up to
 * `HideSnake`. The claim made through `ClaimSnake` must be given back on every path, or no further
 * snake can be claimed.
 */
#include "modes/set_pieces/snake_eating.h"

#include "combat/looks/npc_customization.h"
#include "combat/looks/ragdoll.h"
#include "cover/level/cover_levels_necessities.h"
#include "foundation/audio/vibration_manager.h"
#include "modes/dragon/dragon_parts.h"

namespace zv::DragonEatingNPCSystem {
namespace {

constexpr int kPoolSize = 3;
// Metres ahead of the enemy.
constexpr float kPooledOffset = 0.5f;
constexpr float kFreshOffset = -1;

// Seconds.
constexpr float kCloseUpStarts = 0.1f;
// Falls 0.1 + 1.7 = 1.8 seconds after the switch-on.
constexpr float kJoltAfterCloseUp = 1.7f;
constexpr float kCryAfterBite = 0.7f;
constexpr float kGulpAfterBite = 1.5f;

// Takes only the yaw from the enemy, so the snake stays upright even if the body is tilted.
void PlaceAt(Object& snake, const Object& enemy, float offset) {
    snake.SetPose(Flat(Characters::WhereItLies(enemy) + enemy.forward() * offset), Euler(0, Yaw(enemy.forward()), 0));
}

}  // namespace

void SnakeEatingSystem::OnEnable() {
    if (std::exchange(isFirstTimeEnabled, false)) return;
    dragonSounds = object().Get<DragonMode::DragonSounds>();
    BeginCoverTransition(*vCamPlayer);
    CallAfter(kCloseUpStarts, &SnakeEatingSystem::EnableDragonVCam);
}

// Also reached from `HideSnake`, whose last line switches the snake off.
void SnakeEatingSystem::OnDisable() {
    vCamDragon->SetActive(false);
    vCamPlayer->SetActive(false);
}

void SnakeEatingSystem::EnableDragonVCam() {
    vCamDragon->SetActive(true);
    CallAfter(kJoltAfterCloseUp, &SnakeEatingSystem::EnableVibration);
}

void SnakeEatingSystem::EnableVibration() {
    VibrationManager::TriggerHeavyImpact();
}

void SnakeEatingSystem::ShowNPC() {
    dragonSounds->PlaySnakeHissSound();
    npc->SetActive(true);
    CallAfter(kCryAfterBite, &SnakeEatingSystem::NPCDying);
    CallAfter(kGulpAfterBite, &SnakeEatingSystem::EnableVibration);
}

void SnakeEatingSystem::NPCDying() {
    dragonSounds->PlayNPCDyingSound();
}

// The mouth is emptied so that the pooled snake starts its next turn without a figure showing.
void SnakeEatingSystem::HideSnake() {
    npc->SetActive(false);
    DrumelCoverSystem::CoverLevelsNecessities::instance->SetCameraForNextWaypoint();
    if (const auto pool = Find<DragonEatingSystemManager>()) pool->isCalledForDragon = false;
    object().SetActive(false);
}

void SnakeEatingSystemCreator::generateDragon(const Object& target, Object& snake) {
    if (!FindSuits()) return;
    holder = snake;
    custom->copySuit(target, *snake.Get<SnakeEatingSystem>()->npc);
    PlaceAt(snake, target, kPooledOffset);
    snake.SetActive(true);
}

void SnakeEatingSystemCreator::generateDragon(const Object& target) {
    if (!FindSuits()) return;
    // The suit goes on the template first, so the copy made next already wears it. That copy comes
    // back with its first switch-on spent, so switching it on below starts the scene.
    custom->copySuit(target, *dragon->npc);
    holder = generateDragon();
    PlaceAt(*holder, target, kFreshOffset);
    holder->SetActive(true);
}

void DragonEatingSystemManager::GenerateDragons() {
    while (std::ssize(dragonsForEatingSystem) < kPoolSize) {
        dragonsForEatingSystem.push_back(dragonEatingSystemCreator->generateDragon());
    }
}

void DragonEatingSystemManager::FeedSnake(Object& character) {
    if (const Ref<Object> snake = FirstFree(dragonsForEatingSystem)) {
        dragonEatingSystemCreator->generateDragon(character, *snake);
    } else {
        // No snake will reach `HideSnake` for this claim, so it is released here.
        isCalledForDragon = false;
    }
}

}  // namespace zv::DragonEatingNPCSystem
