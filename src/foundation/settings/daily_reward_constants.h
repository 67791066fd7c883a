#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::Characters {
struct ShootingCharacter;
}
namespace zv::Weapons {
struct ShootingWeapon;
}

namespace zv::DailyReward {

/// One day of the reward calendar. What happened to it is saved under its code.
struct Reward {
    std::string name;
    /// Counts from 1.
    int day = 1;
    std::string code;

    /// The name as last saved, which is the coins text once the day has turned into coins.
    std::string Name() const;
    bool IsClaimed() const;
};

NAMED_ENUM(DailyRewardState, Character, Coins, Weapon, DisableAds)

/// What a reward screen shows for one day.
struct DailyRewardInfo {
    DailyRewardState rewardState = DailyRewardState::Character;
    int rewardDay = 1;
    std::string rewardPrefName;
    const Characters::ShootingCharacter* rewardCharacter = nullptr;
    const Weapons::ShootingWeapon* rewardWeapon = nullptr;
    int rewardCoins = 0;
};

/// The seven-day calendar and how far the player has got. Indices count from 0, days from 1.
namespace DailyRewardConstants {

int GetTotalRewards();
/// The last day for a day that does not exist.
Reward GetReward(int day);

/// The index of the next day to claim; past the last once every day has been claimed or missed.
int GetRewardToClaim();
void SetRewardToClaimToNext(int currentReward);
void SetRewardToClaimAsClaimed();
void SetRewardToClaimAsNotClaimed();
void SetRewardClaimedValue(int rewardIndex, bool value);
void SetRewardName(int index, std::string_view name);
bool IsLastRewardClaimed();
void ResetDailyRewards();

/// Ask only while `IsLastRewardClaimed` is false.
Reward GetCurrentRewardToClaim();
Reward GetCurrentClaimedReward();
/// Turns each unclaimed day whose gift the player has no use for into coins, for good.
void UpdateRewardsIfNeeded();
Reward GetUpdatedReward(int rewardIndex);
/// Whether the day pays coins rather than a weapon, pallets or no adverts.
bool IsCoinsReward(const Reward& reward);
/// The coins or pallets that the day pays, by the calendar whatever its saved name says; 0 for any other gift.
int GetRewardAmount(const Reward& reward);

/// Empty for a day that gives no weapon.
std::optional<WeaponPrefName> GetDayWeapon(int day);
/// Whether that day gives a weapon that is still locked.
bool IsDayRewardNeeded(int day);
/// Unlocks and equips that day's weapon, if it has one.
void UnlockDayReward(int day);

/// Empty before the first claim.
std::string GetLastRewardClaimTime();
void ChangeLastRewardClaimTime(Time::WallTime time);
/// The last claim, empty when none is saved. A saved time that cannot be read counts as no claim and is cleared; one
/// ahead of the clock, which has been set back since, counts as now and is saved as now, so that neither shuts the
/// calendar for good. Each is told to the log as a warning.
std::optional<Time::WallTime> GetLastRewardClaim();
/// Reads "2027-01-31 12:00:00", the form in which claim times are saved whatever the player's language, and nothing
/// else: a day or a time of day that cannot be, or anything after the seconds, gives none.
std::optional<Time::WallTime> ParseClaimTime(const std::string& text);

}  // namespace DailyRewardConstants

}  // namespace zv::DailyReward
