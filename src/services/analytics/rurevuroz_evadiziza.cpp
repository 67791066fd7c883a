/*
 * Builds named analytics events from typed arguments and hands them to the recorder. The public
 * functions compose the event, parameter and value texts, mostly through SendAction, and end in
 * SendAnalytics, which lowers the case and drops the event while there is no instance. Send then
 * chooses by targetPlatform between an immediate record, a delayed one for the service, or both.
 * Level, weapon and character values are read from the DataHolder at the moment of the call.
 */
#include "services/analytics/rurevuroz_evadiziza.h"

#include <array>

#include "engine/platform/outside/local_records.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "foundation/util/helper_methods.h"

namespace zv {
namespace {

using Door = RurevurozEvadiziza;
using HelperMethods::ToLower;

constexpr float kServiceDelay = 0.1f;
constexpr std::array kMilestoneLevels{3, 6, 9, 12};

Sequence SendToService(AnalyticsEvent event) {
    co_await RealSeconds(kServiceDelay);
    event.sink = AnalyticsSink::Service;
    Use<Analytics>().Record(std::move(event));
}

/// Most events name their parameter after themselves.
void SendAction(std::string_view event, std::string_view action, std::string_view value) {
    // RATE_US, CLICKED and 4 arrive as the event rate_us with the parameter rate_us_clicked and
    // the value 4.
    Door::SendAnalytics(event, fmt::format("{}_{}", event, action), value);
}

// A view into the level's own name, not a copy, so use it before the level can change. It is empty
// without a hub or a current level, and the event still goes out then.
std::string_view LevelName() {
    const Ref<DataHolder> hub = DataHolder::instance;
    return hub && hub->currentLevel ? std::string_view(hub->currentLevel->name) : "";
}

// Without the hub a weapon event is dropped altogether, unlike a level event, which goes out with
// an empty value.
void SendWeaponEvent(std::string_view action) {
    if (DataHolder::instance)
        SendAction(ToText(EventNames::WEAPON_UNLOCK), action, DataHolder::instance->currentWeapon->key());
}

void SendCharacterEvent(std::string_view action) {
    if (!DataHolder::instance) return;
    SendAction(ToText(EventNames::CHARACTER_UNLOCK), action, ToText(DataHolder::instance->currentCharacter->prefName));
}

// Returns an owning string; as a temporary it lives until the caller's statement ends, long enough
// for the views made from it. COINS gives CLICKED_COINS, and so the parameter
// weapon_unlock_clicked_coins.
std::string Clicked(UnlockState state) {
    return fmt::format("CLICKED_{}", ToText(state));
}

void SendLevelButton(LevelStates state) {
    Door::SendAnalytics("LEVEL", fmt::format("{}_CLICKED", ToText(state)), LevelName());
}

}  // namespace

void Door::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void Door::Send(AnalyticsEvent event) {
    const bool isForBoth = targetPlatform == AnalyticsType::ServiceAndEngine;
    // The service's copy is made before the line below moves the original away; the other order
    // would send an emptied event. Unserved and NONE match neither line, so nothing goes out.
    if (isForBoth || targetPlatform == AnalyticsType::Service) StartSequence(SendToService(event));
    if (isForBoth || targetPlatform == AnalyticsType::Engine) Use<Analytics>().Record(std::move(event));
}

void Door::SendAnalytics(std::string_view event, std::string_view parameter, std::string_view value) {
    if (instance) instance->Send({.name = ToLower(event), .parameters = {{ToLower(parameter), ToLower(value)}}});
}

void Door::SendAnalytics(std::string_view event) {
    if (instance) instance->Send({.name = ToLower(event)});
}

void Door::SendRewardAdClickedAnalytics(std::string_view reward) {
    SendAction("REWARD_AD", "CLICKED", reward);
}
void Door::SendRewardAdAwardedAnalytics(std::string_view reward) {
    SendAction("REWARD_AD", "AWARDED", reward);
}
void Door::SendRewardAdFailedAnalytics(std::string_view reward) {
    SendAction("REWARD_AD", "FAILED", reward);
}

void Door::SendStoryModeAnalytics(LevelStates state) {
    const int level = LevelSystem::LevelConstants::GetCurrentLevel();
    // Ending level 6 sends level_6_completed and then the ordinary level event; ending level 5
    // sends just the latter.
    if (state == LevelStates::LEVEL_END && HelperMethods::Contains(kMilestoneLevels, level))
        SendAnalytics(fmt::format("Level_{}_Completed", level));
    SendAnalytics("LEVEL", ToText(state), LevelName());
}

void Door::SendStoryModeReviveButtonClickedAnalytics() {
    SendLevelButton(LevelStates::LEVEL_REVIVE);
}
void Door::SendStoryModeSkipButtonClickedAnalytics() {
    SendLevelButton(LevelStates::LEVEL_SKIP);
}

void Door::SendLevelDifficultyAnalytics(LevelDifficulty difficulty) {
    SendAnalytics("LEVEL_ANALYSIS", ToText(difficulty), LevelName());
}

void Door::SendMultiplayerModeAnalytics(LevelStates state) {
    const std::string_view mode = ToText(EventNames::MULTIPLAYER);
    // LEVEL_WIN becomes the event multiplayer_level with the parameter multiplayer_level_win.
    SendAnalytics(fmt::format("{}_LEVEL", mode), fmt::format("{}_{}", mode, ToText(state)), LevelName());
}

void Door::SendWeaponUnlockedAnalytics(UnlockState state) {
    SendWeaponEvent(ToText(state));
}
void Door::SendWeaponUnlockButtonClickedAnalytics(UnlockState state) {
    SendWeaponEvent(Clicked(state));
}
void Door::SendCharacterUnlockedAnalytics(UnlockState state) {
    SendCharacterEvent(ToText(state));
}
void Door::SendCharacterUnlockButtonClickedAnalytics(UnlockState state) {
    SendCharacterEvent(Clicked(state));
}

void Door::SendOfferMenuAnalytics(OfferMenuStates state, OfferType type) {
    SendAction("OFFER_MENU", ToText(state), ToText(type));
}

void Door::SendLevelHelperButtonsEnabledAnalytics(HelperButtonState state) {
    SendAction("HELPER_BUTTONS", "ENABLED", ToText(state));
}
void Door::SendLevelHelperButtonsClickedAnalytics(HelperButtonState state) {
    SendAction("HELPER_BUTTONS", "CLICKED", ToText(state));
}
void Door::SendLevelHelperButtonsAwardedAnalytics(HelperButtonState state) {
    SendAction("HELPER_BUTTONS", "AWARDED", ToText(state));
}

void Door::SendInsufficientPalletsPopupAnalytics(InsufficientPalletsPopupState state) {
    SendAction("PALLETS_SYSTEM", "INSUFFICIENT_PALLETS_POPUP", ToText(state));
}
void Door::SendOutOfPalletsAnalytics() {
    SendAction("PALLETS_SYSTEM", "OUT_OF_PALLETS", LevelName());
}
void Door::SendPalletsBuyAnalytics(UnlockState state) {
    SendAction("PALLETS_SYSTEM", "PALLETS_BUY", ToText(state));
}
void Door::SendPalletsBuyButtonClickedAnalytics(UnlockState state) {
    SendAction("PALLETS_SYSTEM", "PALLETS_BUY_CLICKED", ToText(state));
}

void Door::SendRateUsAnalytics(int stars) {
    SendAction("RATE_US", "CLICKED", std::to_string(stars));
}
void Door::SendLockedModeClickedAnalytics(std::string_view mode) {
    SendAction("LOCKED_MODE", "CLICKED", mode);
}
void Door::SendModeUnlockPopupAnalytics(std::string_view status, std::string_view mode) {
    // The status becomes part of the parameter's name, so each different status makes a parameter
    // of its own; the mode is the value.
    SendAction("MODE_UNLOCKED_POPUP", status, mode);
}
void Door::SendCompleteUnlockedAnalytics(UnlockState state, std::string_view thing) {
    SendAction("UNLOCKED_THINGS", ToText(state), thing);
}

}  // namespace zv
