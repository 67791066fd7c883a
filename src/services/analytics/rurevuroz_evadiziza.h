#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "services/analytics/event_kinds.h"

namespace zv {

struct AnalyticsEvent;

/// The one door to analytics for gameplay, menu and shop events, which it sends in lower case. It lives for the whole
/// run; without it the functions send nothing.
class RurevurozEvadiziza : public Behaviour<RurevurozEvadiziza> {
public:
    enum class AnalyticsType { Engine, Service, Unserved, ServiceAndEngine, NONE };

    static inline Ref<RurevurozEvadiziza> instance;

    AnalyticsType targetPlatform = AnalyticsType::Engine;

    static void SendAnalytics(std::string_view event, std::string_view parameter, std::string_view value);
    static void SendAnalytics(std::string_view event);

    // `reward` is usually `ToText` of an `AdsRewards`.
    static void SendRewardAdClickedAnalytics(std::string_view reward);
    static void SendRewardAdAwardedAnalytics(std::string_view reward);
    static void SendRewardAdFailedAnalytics(std::string_view reward);

    // These report the hub's current level.
    static void SendStoryModeAnalytics(LevelStates state);
    static void SendStoryModeReviveButtonClickedAnalytics();
    static void SendStoryModeSkipButtonClickedAnalytics();
    static void SendLevelDifficultyAnalytics(LevelDifficulty difficulty);
    static void SendMultiplayerModeAnalytics(LevelStates state);
    static void SendOutOfPalletsAnalytics();

    // These report the hub's current weapon or character.
    static void SendWeaponUnlockedAnalytics(UnlockState state);
    static void SendWeaponUnlockButtonClickedAnalytics(UnlockState state);
    static void SendCharacterUnlockedAnalytics(UnlockState state);
    static void SendCharacterUnlockButtonClickedAnalytics(UnlockState state);

    static void SendOfferMenuAnalytics(OfferMenuStates state, OfferType type);
    static void SendLevelHelperButtonsEnabledAnalytics(HelperButtonState state);
    static void SendLevelHelperButtonsClickedAnalytics(HelperButtonState state);
    static void SendLevelHelperButtonsAwardedAnalytics(HelperButtonState state);
    static void SendInsufficientPalletsPopupAnalytics(InsufficientPalletsPopupState state);
    static void SendPalletsBuyAnalytics(UnlockState state);
    static void SendPalletsBuyButtonClickedAnalytics(UnlockState state);
    static void SendRateUsAnalytics(int stars);
    static void SendLockedModeClickedAnalytics(std::string_view mode);
    static void SendModeUnlockPopupAnalytics(std::string_view status, std::string_view mode);
    static void SendCompleteUnlockedAnalytics(UnlockState state, std::string_view thing);

private:
    void OnCreate() override;
    void Send(AnalyticsEvent event);
};

}  // namespace zv
