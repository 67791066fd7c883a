#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

// The HUD's gauges and splashes. Those that wait sit outside `hudPanel`, which is often hidden.
namespace zv::Vantor {

/// The player's or the dragon's health.
class PlayerHealthBar : public Behaviour<PlayerHealthBar> {
public:
    Ref<ui::Image> fillImage;
    /// Behind the fill: what was just lost, draining away. May be unset.
    Ref<ui::Image> lossImage;
    /// Offers health for an advert while the bar is below half. May be unset.
    Ref<Object> btnHealthKit;

    void updatePlayerHealthBar(float target);

private:
    void OnUpdate() override;
};

/// Kills out of the level's total.
class EnemyCounter : public Behaviour<EnemyCounter> {
public:
    Ref<ui::Text> currentNumber;
    Ref<ui::Text> totalNumber;

    void setupEnemyCounter(int totalEnemies);
    void updateEnemyCounter(int currentEnemy);
};

enum class UIActionType { SIMPLEKILL, HEADSHOOT };

struct UIAction {
    UIActionType type = UIActionType::SIMPLEKILL;
    /// Plays its animation each time it is switched on.
    Ref<Object> holder;
};

/// The kill popups.
class EnemyActionUI : public Behaviour<EnemyActionUI> {
public:
    std::vector<UIAction> actions;

    void doAction(UIActionType target);
    void doAction(bool isHeadShot) { doAction(isHeadShot ? UIActionType::HEADSHOOT : UIActionType::SIMPLEKILL); }
    /// Hides them all.
    void setupEnemyActions();

private:
    void OnEnable() override { setupEnemyActions(); }

    SequenceId hiding_{};
};

/// Paint over the screen when the player is hit.
class BloodStain : public Behaviour<BloodStain> {
public:
    Ref<Object> bloodStain;

    void doStain();
    void offStain();

private:
    SequenceId hiding_{};
};

class ReloadSplash : public Behaviour<ReloadSplash> {
public:
    Ref<Object> splash;

    void doReloadSplash();

private:
    SequenceId splashRutine_{};
};

/// Counts a beaten player of a team match back in.
class RespawanSplash : public Behaviour<RespawanSplash> {
public:
    Ref<Object> splash;
    /// Keeps touches from the controls until the revive.
    Ref<Object> blocker;
    Ref<ui::Text> countDownText;
    bool canRevive = false;

    void doRespawnSplash();
    /// Does nothing until the count has ended.
    void doRevive();

private:
    Sequence CountDown();
    void Show(bool shown);

    SequenceId splashRutine_{};
};

}  // namespace zv::Vantor
