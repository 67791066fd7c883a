#pragma once

#include "story/level/level_mode.h"

namespace zv::Vantor {

NAMED_ENUM(BOSSSTATE, SCENE, HELICOPTER, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME, INTROCUTSCENE)

/// Runs the roof-top elimination in the scene "BOSS": the player mans a machine gun under a helicopter.
class BossManager : public Behaviour<BossManager, SteppedMode<BOSSSTATE>> {
public:
    static inline Ref<BossManager> instance;

    /// Carries the player, who stands on its origin. It is switched on at the level's marker.
    Ref<Object> helicopter;
    /// The intro, while it is a helicopter's.
    Ref<Object> heliIntro;

    ModeKind kind() const override { return ModeKind::RoofTop; }
    void OnPlayerSpawned(Object& player) override;
    /// For the kills and the headshots, and a bonus.
    int getSelectedLevelReward() const override;
    void playIngameMusic() override;

private:
    void OnCreate() override;
    Sequence RunStep(BOSSSTATE target) override;
    void ShowResult() override;
    void SaveWin() override;

    Sequence Scene();
    Sequence IntroCutscene();
    Sequence Helicopter();
    Sequence Setup();
    Sequence Ready();
    Sequence Fight();
    void BoardHelicopter();
};

}  // namespace zv::Vantor
