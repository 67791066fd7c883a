#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/data_holder.h"
#include "services/analytics/event_kinds.h"

namespace zv::Kelvro {
class CharacterMotor;
}
namespace zv::ui {
class Image;
}

namespace zv::Vantor {

struct HelperButtonInfo {
    HelperButtonState buttonState = HelperButtonState::Damage;
    /// Its first child is the advert badge.
    Ref<Object> button;
    Ref<Object> finger;
    Ref<ui::Image> imgPowerupRemainingTime;
    bool isClaimed = false;
    int powerupTimeInSeconds = 30;

    bool IsFreePowerUpTaken() const;
};

/// Saves that the one free use of a power-up has gone.
void TakeFreePowerUp(HelperButtonState state);

/// On the root of the HUD: the freeze, speed and health buttons, and the power-up that is running.
class LevelHelperButtonsManager : public Behaviour<LevelHelperButtonsManager>, public EnemyFreezer {
public:
    /// The buttons that this HUD offers, out of `allHelperButtons`.
    std::vector<HelperButtonState> currentLevelPowerups;
    std::vector<HelperButtonInfo> allHelperButtons;
    HelperButtonInfo healthPowerUp;
    /// Holds the buttons.
    Ref<Object> powerUpsPanel;
    /// The banner; its first child is the text.
    Ref<Object> powerupInfoHolder;

    /// The power-up that is running, or ran last.
    HelperButtonState currentLevelPowerup = HelperButtonState::NONE;
    bool isPowerUpInProgress = false;
    std::vector<HelperButtonState> activeHelperButtons;
    bool healthActiveState = false;

    /// Those of the HUD on show; empty when it has none.
    static Ref<LevelHelperButtonsManager> OnHud();

    // The buttons. Freeze and speed are free once; everything else costs an advert.
    void OnFreeze();
    void OnSpeedUp();
    void OnHealthKit();

    void FreezeEnemies();
    void SpeedUpPlayer();
    void HealPlayer();

    /// Offers or withdraws the health kit.
    void setupHealthPowerUp(bool state);
    bool isFreezingEnemies() const override {
        return isPowerUpInProgress && currentLevelPowerup == HelperButtonState::Freeze;
    }

private:
    void OnCreate() override;
    HelperButtonInfo* FindButton(HelperButtonState state);
    bool TakeFreeUse(HelperButtonState state);
    void AskForAdvert(AdsRewards reward) const;
    void Begin(HelperButtonState state, const char* banner);
    void ShowRunning(const HelperButtonInfo& info, bool running);
    Sequence StartPowerupTimer(HelperButtonState state);
    void EndPowerUp();
    void Offer(const HelperButtonInfo& info);
    static void SetupPowerupButtonVideoAdUI(const HelperButtonInfo& info);
    void SetupPowerupInfoUI(const char* text) const;
    void ChangeCurrentPowerUpEffectsState(bool active);
    void ResetPowerupAbilities(HelperButtonState state);
    void ReplaceClaimedAcitveButton(HelperButtonState claimedButtonState);
    HelperButtonInfo* NextUnclaimedButton();
    void disableFinger() const;

    /// The player may be swapped for a trial character before its speed runs out.
    Ref<Kelvro::CharacterMotor> hastened_;
    SequenceId timer_{};
};

}  // namespace zv::Vantor
