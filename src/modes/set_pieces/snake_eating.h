#pragma once

#include "cover/level/cover_guests.h"
#include "modes/set_pieces/set_piece.h"

namespace zv::DragonMode {
class DragonSounds;
}

// In cover levels, a snake may come out of the ground and swallow the last enemy of a batch.
namespace zv::DragonEatingNPCSystem {

/// On a snake. Its clip calls `ShowNPC`, `DisableDragonVCam` and `HideSnake`; the level waits for the last of these.
class SnakeEatingSystem : public Behaviour<SnakeEatingSystem> {
public:
    /// The figure in its mouth, hidden until the bite.
    Ref<Object> npc;
    Ref<Object> vCamDragon;
    Ref<Object> vCamPlayer;
    Ref<DragonMode::DragonSounds> dragonSounds;
    bool isFirstTimeEnabled = true;

    void EnableDragonVCam();
    void EnableVibration();
    void ShowNPC();
    void NPCDying();
    void DisableDragonVCam() { vCamDragon->SetActive(false); }
    void HideSnake();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SnakeEatingSystemCreator : public Behaviour<SnakeEatingSystemCreator, SetPieceCreator> {
public:
    /// On the snake's template, which is switched on.
    Ref<SnakeEatingSystem> dragon;

    /// A spare snake for the pool.
    Ref<Object> generateDragon() { return MakeSpare(dragon->object()); }
    /// Sets that snake on the enemy.
    void generateDragon(const Object& target, Object& snake);
    /// The same with a new snake.
    void generateDragon(const Object& target);
};

/// The level's pool of snakes.
class DragonEatingSystemManager : public Behaviour<DragonEatingSystemManager>, public DrumelCoverSystem::SnakePit {
public:
    Ref<SnakeEatingSystemCreator> dragonEatingSystemCreator;
    std::vector<Ref<Object>> dragonsForEatingSystem;
    /// From when a snake is claimed until it has gone again.
    bool isCalledForDragon = false;

    void GenerateDragons();
    bool ClaimSnake() override { return !std::exchange(isCalledForDragon, true); }
    void FeedSnake(Object& character) override;
};

}  // namespace zv::DragonEatingNPCSystem
