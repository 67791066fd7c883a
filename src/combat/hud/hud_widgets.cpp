/*
 * Drives the HUD's gauges, popups and splashes by switching their objects on and off. Widgets that
 * hide themselves keep the id of the pending call and stop it before showing again, so an old
 * timer cannot cut a new showing short. The respawn splash adds a gate: its countdown sets
 * `canRevive`, and `doRevive` uses that up.
 */
#include "combat/hud/hud_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/ad_constants.h"
#include "kit/common/hud.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::Vantor {
namespace {

constexpr float kHealthOfferBelow = 0.5f;
/// Of the whole bar, a second.
constexpr float kLossDrainRate = 0.25f;

// Seconds.
constexpr float kCoverFlashStays = 1.2f;
constexpr float kFlagPopupStays = 1.5f;
constexpr float kReloadSplashStays = 1.5f;

/// Switching a widget off and on starts its animation again.
void Replay(Object& widget) {
    widget.SetActive(false);
    widget.SetActive(true);
}

bool IsRewardReady() {
    return AdConstants::isInternetReachable() && AdController::instance &&
           AdController::instance->IsRewardedAdAvailable();
}

}  // namespace

void PlayerHealthBar::updatePlayerHealthBar(float target) {
    fillImage->SetFill(target);
    if (!btnHealthKit) return;
    const bool isOffered = fillImage->fill() < kHealthOfferBelow && IsRewardReady();
    // Tested before the button is switched, so the analytics event goes out once per offer and not
    // at each health update.
    if (isOffered && !btnHealthKit->activeSelf()) {
        RurevurozEvadiziza::SendLevelHelperButtonsEnabledAnalytics(HelperButtonState::HEALTH);
    }
    btnHealthKit->SetActive(isOffered);
}

void PlayerHealthBar::OnUpdate() {
    // The loss bar never falls below the fill. After a hit from 0.8 to 0.5 it drains the 0.3
    // between them in 1.2 seconds; after healing it jumps up to the fill at once.
    if (lossImage) lossImage->SetFill(std::max(fillImage->fill(), lossImage->fill() - kLossDrainRate * Time::delta()));
}

void EnemyCounter::setupEnemyCounter(int totalEnemies) {
    totalNumber->text = fmt::format("/{}", totalEnemies);
    updateEnemyCounter(0);
}

void EnemyCounter::updateEnemyCounter(int currentEnemy) {
    currentNumber->text = std::to_string(std::max(currentEnemy, 0));
    Replay(currentNumber->object());
}

void EnemyActionUI::doAction(UIActionType target) {
    const auto action = std::ranges::find(actions, target, &UIAction::type);
    if (action == actions.end()) return;
    // The popups share one place.
    setupEnemyActions();
    action->holder->SetActive(true);
    // In modes other than these two nothing is scheduled, and the popup stays switched on until
    // the next action or setup.
    if (IsRunning(ModeKind::Cover)) hiding_ = CallAfter(kCoverFlashStays, &EnemyActionUI::setupEnemyActions);
    if (IsRunning(ModeKind::FlagProtection)) hiding_ = CallAfter(kFlagPopupStays, &EnemyActionUI::setupEnemyActions);
}

void EnemyActionUI::setupEnemyActions() {
    Stop(hiding_);
    for (const UIAction& action : actions) action.holder->SetActive(false);
}

void BloodStain::doStain() {
    Stop(hiding_);
    Replay(*bloodStain);
    if (IsRunning(ModeKind::Cover)) hiding_ = CallAfter(kCoverFlashStays, &BloodStain::offStain);
}

void BloodStain::offStain() {
    bloodStain->SetActive(false);
}

void ReloadSplash::doReloadSplash() {
    Stop(splashRutine_);
    Replay(*splash);
    splashRutine_ = CallAfter(kReloadSplashStays, [this] { splash->SetActive(false); });
}

void RespawanSplash::doRespawnSplash() {
    canRevive = false;
    Stop(splashRutine_);
    Show(false);
    splashRutine_ = StartTask(CountDown());
}

Sequence RespawanSplash::CountDown() {
    Show(true);
    for (int count = 3; count >= 1; --count) {
        countDownText->text = std::to_string(count);
        Replay(countDownText->object());
        // No wait follows the 1, so the revive opens two seconds after the 3 appears, just as the
        // 1 comes up.
        if (count > 1) co_await RealSeconds(1);
    }
    canRevive = true;
}

void RespawanSplash::doRevive() {
    // Taking the flag as it is read lets one count give one revive, however often the button is
    // pressed.
    if (!std::exchange(canRevive, false)) return;
    Show(false);
    // The splash and blocker are gone by now in any mode; the revive and the banner belong to team
    // matches alone.
    if (!IsRunning(ModeKind::TeamMatch)) return;
    if (Kelvro::FighterHud::current) Kelvro::FighterHud::current->setupHealthPowerUp(false);
    RunningMode()->revivePlayer();
    if (DataHolder::instance && DataHolder::instance->shouldShowBannerAdInGameplay && AdController::instance) {
        AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
    }
}

void RespawanSplash::Show(bool shown) {
    splash->SetActive(shown);
    blocker->SetActive(shown);
}

}  // namespace zv::Vantor
