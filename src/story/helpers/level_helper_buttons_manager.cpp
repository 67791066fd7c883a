/*
 * Runs the HUD's timed power-ups, which freeze enemies or speed the player up, and a heal that
 * works at once. A press for freeze or speed spends a stored free use or asks for an advert, and
 * the advert's reward calls the same method as the free use. Begin closes a power-up that is still
 * running and starts a timer that leads to EndPowerUp, where the effect is undone and the used
 * button makes way for another. `currentLevelPowerups` lists what the level can offer,
 * `activeHelperButtons` what is on offer now, and `isClaimed` marks what has had its turn.
 */
#include "story/helpers/level_helper_buttons_manager.h"

#include "combat/hud/hud_manager.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/util/helper_methods.h"
#include "kit/actors/actor.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "story/helpers/power_up_looks.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;
using enum HelperButtonState;

constexpr float kSpeedFactor = 2;
constexpr float kHealPercent = 1000;

// The state's text is part of the stored key, so a change to what ToText gives would make free
// uses already spent count as new.
std::string FreeUseKey(HelperButtonState state) {
    return fmt::format("IsFree{}PowerupTaken", ToText(state));
}

template <class T>
Ref<T> OnPlayer() {
    const Ref<Object> player = DataHolder::PlayerInGame();
    return player ? player->Get<T>() : nullptr;
}

// Side 0 is the enemies'. The call reaches the actors that exist at this moment; one that appears
// later is not touched by it.
void LetEnemiesAct(bool allowed) {
    for (const Ref<Actor>& actor : FindAll<Actor>()) {
        if (actor->Side != 0) continue;
        if (const Ref<Mover> movement = actor->object().Get<Mover>()) movement->SetEnabled(allowed);
        if (const Ref<Shooter> fire = actor->object().Get<Shooter>()) fire->SetEnabled(allowed);
    }
}

void Hasten(Ref<CharacterMotor> motor, float factor) {
    if (!motor) return;
    motor->Speed *= factor;
    motor->MoveMultiplier *= factor;
}

void ReportAward(std::string_view reward, HelperButtonState state) {
    RurevurozEvadiziza::SendRewardAdAwardedAnalytics(reward);
    RurevurozEvadiziza::SendLevelHelperButtonsAwardedAnalytics(state);
}

void Show(Ref<Object> widget, bool shown) {
    if (widget) widget->SetActive(shown);
}

bool IsAdvertReady() {
    return AdConstants::isInternetReachable() && AdController::instance &&
           AdController::instance->IsRewardedAdAvailable();
}

}  // namespace

bool HelperButtonInfo::IsFreePowerUpTaken() const {
    return Preferences::GetInt(FreeUseKey(buttonState), 0) == 1;
}

void TakeFreePowerUp(HelperButtonState state) {
    Preferences::SetInt(FreeUseKey(state), 1);
}

Ref<LevelHelperButtonsManager> LevelHelperButtonsManager::OnHud() {
    return HudManager::instance ? HudManager::instance->object().Get<LevelHelperButtonsManager>() : nullptr;
}

void LevelHelperButtonsManager::OnCreate() {
    EnemyFreezer::current = this;
    RewardReceivers::Register(AdsRewards::FreezeEnemiesHudMenu, HANDLER(self(), FreezeEnemies));
    RewardReceivers::Register(AdsRewards::SpeedUpHudMenu, HANDLER(self(), SpeedUpPlayer));
    RewardReceivers::Register(AdsRewards::HealthKitHudMenu, HANDLER(self(), HealPlayer));

    Show(powerupInfoHolder, false);
    for (const HelperButtonInfo& info : allHelperButtons) {
        Show(info.button, false);
        Show(info.finger, false);
        info.imgPowerupRemainingTime->object().SetActive(false);
    }
    for (const HelperButtonState state : currentLevelPowerups) {
        const HelperButtonInfo* info = FindButton(state);
        // Health is left out because its button comes and goes through setupHealthPowerUp.
        if (info && state != HEALTH) Offer(*info);
    }
}

// Returns a pointer into `allHelperButtons`, or null if the state has no entry. A state given to
// Begin needs an entry, since the timer and EndPowerUp rely on one.
HelperButtonInfo* LevelHelperButtonsManager::FindButton(HelperButtonState state) {
    const auto found = std::ranges::find(allHelperButtons, state, &HelperButtonInfo::buttonState);
    return found == allHelperButtons.end() ? nullptr : &*found;
}

void LevelHelperButtonsManager::Offer(const HelperButtonInfo& info) {
    info.button->SetActive(true);
    SetupPowerupButtonVideoAdUI(info);
    activeHelperButtons.push_back(info.buttonState);
}

void LevelHelperButtonsManager::SetupPowerupButtonVideoAdUI(const HelperButtonInfo& info) {
    // Child 0 appears once the free use is spent, when a press costs an advert.
    info.button->child(0)->SetActive(info.IsFreePowerUpTaken());
}

void LevelHelperButtonsManager::OnFreeze() {
    TakeFreeUse(Freeze) ? FreezeEnemies() : AskForAdvert(AdsRewards::FreezeEnemiesHudMenu);
}

void LevelHelperButtonsManager::OnSpeedUp() {
    TakeFreeUse(Speed) ? SpeedUpPlayer() : AskForAdvert(AdsRewards::SpeedUpHudMenu);
}

void LevelHelperButtonsManager::OnHealthKit() {
    AskForAdvert(AdsRewards::HealthKitHudMenu);
}

// Says yes once for each state: the first press finds 0, stores 1 and gets the aid, and later
// presses read 1 and lead to an advert. The mark is kept in Preferences and not in this component,
// so a new HUD does not renew it.
bool LevelHelperButtonsManager::TakeFreeUse(HelperButtonState state) {
    if (HelperButtonInfo{.buttonState = state}.IsFreePowerUpTaken()) return false;
    TakeFreePowerUp(state);
    return true;
}

void LevelHelperButtonsManager::AskForAdvert(AdsRewards reward) const {
    if (!DataHolder::instance) return;
    DataHolder::instance->ShowAd(AdType::REWARDED, false, false, object().Get<HudManager>()->hudPanel, reward);
}

void LevelHelperButtonsManager::FreezeEnemies() {
    ReportAward("FREEZE_ENEMIES_HUD_MENU", Freeze);
    // Goes before the freeze because it may end an earlier one, which lets the enemies act again.
    // In the other order a second freeze would be lifted as soon as it was set.
    Begin(Freeze, "POWER UP : FREEZE ENEMIES");
    LetEnemiesAct(false);
}

void LevelHelperButtonsManager::SpeedUpPlayer() {
    ReportAward("SPEED_UP_HUD_MENU", Speed);
    Begin(Speed, "POWER UP : SPEED 2x");
    // Stored after Begin, which may still need the old motor to slow it down. If it were stored
    // and sped up first while another speed-up ran, Begin would halve the new speed at once and
    // forget the motor.
    hastened_ = OnPlayer<CharacterMotor>();
    Hasten(hastened_, kSpeedFactor);
}

void LevelHelperButtonsManager::HealPlayer() {
    ReportAward("HEALTH_REFILL_HUD_MENU", HEALTH);
    if (const Ref<CharacterHealth> health = OnPlayer<CharacterHealth>()) health->heal(kHealPercent);
    setupHealthPowerUp(false);
}

void LevelHelperButtonsManager::setupHealthPowerUp(bool state) {
    // Acts only on a change, so repeated calls with the same state do not touch the buttons or
    // hide the other fingers again.
    if (std::exchange(healthActiveState, state) == state) return;
    disableFinger();
    Show(healthPowerUp.button, state);
    Show(healthPowerUp.finger, state);
}

void LevelHelperButtonsManager::disableFinger() const {
    for (const HelperButtonInfo& info : allHelperButtons) Show(info.finger, false);
}

void LevelHelperButtonsManager::Begin(HelperButtonState state, const char* banner) {
    if (isPowerUpInProgress) {
        // The old timer has to stop first; left running, it would later end the new power-up
        // before its time.
        Stop(timer_);
        EndPowerUp();
    }
    currentLevelPowerup = state;
    isPowerUpInProgress = true;
    // Picks its effects by `currentLevelPowerup`, which is why the state is set above.
    ChangeCurrentPowerUpEffectsState(true);
    SetupPowerupInfoUI(banner);
    // As a task it outlasts a cutscene that switches the HUD off.
    timer_ = StartTask(StartPowerupTimer(state));
}

void LevelHelperButtonsManager::SetupPowerupInfoUI(const char* text) const {
    powerupInfoHolder->child(0)->Get<ui::Text>()->text = text;
    powerupInfoHolder->SetActive(true);
}

Sequence LevelHelperButtonsManager::StartPowerupTimer(HelperButtonState state) {
    // A copy, so that the sequence holds no reference into `allHelperButtons` from frame to frame.
    const HelperButtonInfo info = *FindButton(state);
    ShowRunning(info, true);
    // `left` is the share of time remaining and also the image's fill. For a power-up of 10
    // seconds, a frame of 0.02 seconds takes off 0.002, so it runs from 1 to 0 in about 500
    // frames.
    for (float left = 1; left > 0; left -= Time::delta() / static_cast<float>(info.powerupTimeInSeconds)) {
        info.imgPowerupRemainingTime->SetFill(left);
        co_await NextFrame();
    }
    EndPowerUp();
}

// Reached from the timer or from Begin, with `currentLevelPowerup` still naming the one that ends.
// ShowRunning comes before the replacement because it switches the other buttons back on, and the
// replacement then decides which of them stay.
void LevelHelperButtonsManager::EndPowerUp() {
    ShowRunning(*FindButton(currentLevelPowerup), false);
    powerupInfoHolder->SetActive(false);
    isPowerUpInProgress = false;
    ChangeCurrentPowerUpEffectsState(false);
    ResetPowerupAbilities(currentLevelPowerup);
    ReplaceClaimedAcitveButton(currentLevelPowerup);
}

void LevelHelperButtonsManager::ShowRunning(const HelperButtonInfo& info, bool running) {
    // The other buttons on offer are hidden while a power-up runs and return when it ends.
    for (const HelperButtonState other : activeHelperButtons) {
        if (other != info.buttonState) FindButton(other)->button->SetActive(!running);
    }
    Show(info.finger, false);
    info.button->Get<ui::Button>()->interactable = !running;
    info.button->child(0)->SetActive(!running);
    info.imgPowerupRemainingTime->object().SetActive(running);
}

void LevelHelperButtonsManager::ChangeCurrentPowerUpEffectsState(bool active) {
    if (!DataHolder::instance) return;
    for (const Ref<Component>& registered : DataHolder::instance->AllpowerUpStateSetters) {
        const Ref<PowerUpStateSetter> setter = registered.As<PowerUpStateSetter>();
        if (setter && setter->PowerUpState() == currentLevelPowerup && setter->SuitsItsFighter()) {
            setter->ShowChildren(active);
        }
    }
}

void LevelHelperButtonsManager::ResetPowerupAbilities(HelperButtonState state) {
    if (state == Freeze) LetEnemiesAct(true);
    // Slows the very motor that was sped up, even if the player has since been replaced: 5 became
    // 10, and 10 times 0.5 is 5 again. The exchange empties `hastened_`, so a motor is not slowed
    // twice.
    if (state == Speed) Hasten(std::exchange(hastened_, {}), 1 / kSpeedFactor);
}

void LevelHelperButtonsManager::ReplaceClaimedAcitveButton(HelperButtonState claimedButtonState) {
    // With exactly two power-ups in the level there is no rotation: nothing is marked or hidden,
    // and the buttons that ShowRunning has just restored stay.
    if (currentLevelPowerups.size() == 2) return;
    HelperButtonInfo& used = *FindButton(claimedButtonState);
    used.isClaimed = true;
    used.button->SetActive(false);

    if (!IsAdvertReady()) {
        for (const HelperButtonState state : activeHelperButtons) FindButton(state)->button->SetActive(false);
    } else {
        // Nothing is left when each power-up has had its turn or is on offer already. Clearing the
        // marks starts a new round.
        if (!NextUnclaimedButton()) {
            for (HelperButtonInfo& info : allHelperButtons) info.isClaimed = false;
        }
        if (const HelperButtonInfo* next = NextUnclaimedButton()) Offer(*next);
    }
    // Removed last so that a new round does not offer the same button straight away: after Freeze,
    // with the marks cleared, NextUnclaimedButton still finds Freeze among the active ones and
    // passes over it.
    std::erase(activeHelperButtons, claimedButtonState);
}

// The order of `currentLevelPowerups` decides which comes next; null means that none is both
// unclaimed and off the screen.
HelperButtonInfo* LevelHelperButtonsManager::NextUnclaimedButton() {
    for (const HelperButtonState state : currentLevelPowerups) {
        HelperButtonInfo* info = FindButton(state);
        if (info && !info->isClaimed && !HelperMethods::Contains(activeHelperButtons, state)) return info;
    }
    return nullptr;
}

}  // namespace zv::Vantor
