#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/object.h"

namespace zv::VantorUI {

/// A rival in the line-up of a team match.
struct Player {
    std::string name;
    int level = 1;
};

/// The texts that invite the player back.
namespace NotificationMessage {
inline constexpr std::string_view DailyReward = "Eat, Sleep, Zavozoder. Go back and claim your Daily Reward!";
inline constexpr std::string_view BossRound = "Ready for an epic Boss fight? Let's go paint 'em all!";
inline constexpr std::string_view NormalMission = "Lets Play Zavozoder! The Fun awaits you.";
inline constexpr std::string_view MultiplayerMission = "Don't miss out on the Intense Team vs Team Battle.";
inline constexpr std::string_view MultiplayerMode = "Up for a Challenge? Check out our Multiplayer mode.";
inline constexpr std::string_view SnowHuntMode = "Let the paintball showdown begin in Snow Hunt mode.";
inline constexpr std::string_view RedSectorHuntMode = "Relive the true adventures of paintball fight in Red Sector.";
inline constexpr std::string_view General = "Let's play, Follow your instincts, take a steady aim and shoot Paint.";
}  // namespace NotificationMessage

/// The small shared state of the menus.
namespace CommonFunctionality {

/// Set by the loading scene; the home menu clears it.
inline Global<bool> IsFromLoadingScene;
/// Keeps the player of a cover level at the cover.
inline Global<bool> IsRestrictedFromMovingAwayFromCovers;

inline constexpr int kTipCount = 5;
int GetTipToDisplay();
void SetTipToDisplayToNext();

float GetTouchSensitivity();
void SetTouchSensitivity(float sensitivity);

/// Adds a text to the saved list unless it is there, whatever its case.
void SetNotificationMessage(std::string_view message, bool shouldSendThisNext);
std::string GetNotificationMessagePref();
void SetNotificationMessageIndex(int index);
void SetLastNotificationMessageIndex(int index);
/// The text marked to go next, else a random one that did not go last time. Empty while the list is.
std::string GetNotificationMessage();

inline Global<std::vector<Player>> players;
/// Draws the eight rivals of the next team match.
void SelectPlayersForTheGame();
/// Counts from 1, and goes round the list once more from 9.
const Player& GetPlayer(int number);
void SetMultiplayerTeamsTexture(int team1Texture, int team2Texture);
std::pair<int, int> GetMultiplayerTeamsTexture();

bool HasUserAlreadyClickedCrossPromotion(std::string_view promotionState);
void SetUserHasClickedCrossPromotion(std::string_view promotionState);

/// No revive is free.
constexpr bool IsFirstTimeReviving() {
    return false;
}
void HasRevivedFirstTime();

/// Switches the object off after that much game time.
Sequence RemoveAfterSeconds(int seconds, Ref<Object> target);

}  // namespace CommonFunctionality

}  // namespace zv::VantorUI
