#pragma once

#include "story/level/level_mode.h"

namespace zv::Vantor {

class TeamManager;

NAMED_ENUM(MULTIPLAYERSTATE, SCENE, SETUP, READY, GAMEPLAY, SUMMARY, REVIVE, OFF, INTROCUTSCENE)

/// Runs a match between two teams of bots, with the player on the green one. Whoever falls comes back, and the first
/// team to reach `maxKillCount` wins.
class MultiPlayerManager : public Behaviour<MultiPlayerManager, SteppedMode<MULTIPLAYERSTATE>> {
public:
    static inline Ref<MultiPlayerManager> instance;

    Ref<TeamManager> teamManager;
    /// Shown where the player comes back; it removes itself.
    Ref<Object> heal;
    int maxKillCount = 30;
    /// Scored by that team. They stand from the deciding kill on.
    int greenKill = 0;
    int redKill = 0;
    int killedByPlayer = 0;

    ModeKind kind() const override { return ModeKind::TeamMatch; }
    /// Either team has won.
    bool AreAllEnemiesDead() const { return redKill >= maxKillCount || greenKill >= maxKillCount; }
    bool allEnemiesDead() const override { return AreAllEnemiesDead(); }

    void onCharacterKill(TEAM team, const Kill& kill) override;
    void onPlayerKill() override;
    void revivePlayer() override;
    /// Each living red bot counts as one headshot of the player's.
    void killAllAliveEnemies() override;
    void OnPlayerSpawned(Object& player) override;

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseScene(); }
    void ReleaseScene();

    Sequence RunStep(MULTIPLAYERSTATE target) override;
    Sequence Scene();
    Sequence IntroCutscene();
    Sequence Setup();
    Sequence Ready();
    Sequence Revive();
    void ShowResult() override;

    bool IsOver() const { return AreAllEnemiesDead() || isInSummary(); }
    void ScoreForGreen(const Kill& kill);
};

}  // namespace zv::Vantor
