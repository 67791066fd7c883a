#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class Crosshair;
}
namespace zv::LevelSystem {
struct Level;
}

namespace zv {

/// Which manager runs a level. Dragon levels are `Cover` with `isDragonMode` set.
NAMED_ENUM(ModeKind, Story, Maze, Cover, RoofTop, FlagProtection, FlagCapture, TeamMatch)

/// The sides of a team match; the player is green.
NAMED_ENUM(TEAM, GREEN, RED)

/// One fighter's death, as its health reports it.
struct Kill {
    Vec3 position;
    bool isHeadShot = false;
    bool isKilledByPlayer = false;
    Ref<Object> victim;
};

/// The component that runs a level, as the layers below it see it. A level scene holds exactly one.
class ModeManager : public Component {
public:
    Ref<Object> gameplayCamera;
    Ref<Kelvro::Crosshair> crosshair;
    /// Null until the level has been chosen.
    const LevelSystem::Level* currentLevel = nullptr;
    bool isDragonMode = false;
    bool canRevive = true;
    /// The coins that this level's results have earned so far. A revive can turn one result into another, and the level
    /// pays only for the last of them.
    int coinsPaid = 0;
    /// The game time at which the level started.
    float currentLevelGamePlayCurrentTime = 0;

    virtual ModeKind kind() const = 0;
    /// The enumerator name of the current step. Every mode has "SETUP", "READY", "GAMEPLAY" and "SUMMARY".
    virtual std::string_view stateName() const = 0;
    bool isInGameplay() const { return stateName() == "GAMEPLAY"; }
    bool isInSummary() const { return stateName() == "SUMMARY"; }

    /// Empty until the player has been spawned.
    virtual Ref<Object> player() const = 0;
    /// Zero while there is no player.
    Vec3 playerPosition() const;
    virtual Ref<Object> hudPanel() const { return {}; }
    /// The flag that enemies go for, in flag protection.
    virtual Ref<Object> defendedFlag() const { return {}; }
    virtual bool allEnemiesDead() const { return false; }

    virtual void onEnemyKill(const Kill&) {}
    /// In a team match, the death of anyone but the player; `TEAM` is the victim's.
    virtual void onCharacterKill(TEAM, const Kill&) {}
    virtual void onPlayerKill() {}
    virtual void revivePlayer() {}
    virtual void killAllAliveEnemies() {}
    /// Ends the level, as a win or a defeat.
    virtual void RequestSummary() {}
    /// Saves what a win of this mode keeps besides the campaign's progress. The win menu calls it in the frame that
    /// saves the campaign and owes the coins, so that a game killed at any moment has all of the win or none of it.
    virtual void SaveWin() {}

    /// The pause menu has opened, or has been left to play on.
    virtual void OnPaused() {}
    virtual void OnResumed() {}
};

/// Empty outside a level.
Ref<ModeManager> RunningMode();

/// Whether the running mode is one of these.
template <std::same_as<ModeKind>... Kinds>
bool IsRunning(ModeKind kind, Kinds... others) {
    const Ref<ModeManager> mode = RunningMode();
    return mode && ((mode->kind() == kind) || ... || (mode->kind() == others));
}

bool IsDragonLevelRunning();

}  // namespace zv
