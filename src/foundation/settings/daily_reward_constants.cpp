/*
 * Runs a calendar of seven daily rewards and saves the player's progress through it. A pointer
 * counted from 0 marks the day to claim next, and each day has a claimed mark and a name of its
 * own. The saved name carries meaning: when a day's gift is not needed, `GetUpdatedReward` renames
 * the day to its coins, and `IsCoinsReward` and `GetRewardAmount` go by that name. The claim time
 * is saved as text and checked when it is read back. Days with a weapon need the hub's inventory.
 */
#include "foundation/settings/daily_reward_constants.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"

namespace zv::DailyReward {
namespace {

struct CalendarDay {
    std::string_view name;
    std::string_view code;
    std::optional<WeaponPrefName> weapon;
    /// What the day becomes when its gift is not needed, in coins; 0 for a gift that always is.
    int coins = 0;
    int pallets = 0;
};

// The codes double as keys of the saved values, so changing one loses that day's state, and
// `EntryOf` needs them to differ.
constexpr std::array<CalendarDay, 7> kCalendar{{
    {"LASERRIFLE", "Reward1", WeaponPrefName::RIFLE_LASERRIFLE, 500},
    {"1000 PALLETS", "Reward2", std::nullopt, 0, 1000},
    {"BIZON", "Reward3", WeaponPrefName::RIFLE_BIZON, 2000},
    {"P_90", "Reward4", WeaponPrefName::RIFLE_P90, 3000},
    {"NO ADS", "Reward5", std::nullopt, 4000},
    {"RUGER-10", "Reward6", WeaponPrefName::RIFLE_RUGER10, 5000},
    {"FLAMETHROWER", "Reward7", WeaponPrefName::RIFLE_FLAMETHROWER, 7000},
}};

constexpr std::string_view kPointerKey = "RewardToClaim";
constexpr std::string_view kClaimTimeKey = "LastRewardClaimTime";

std::string CoinsName(const CalendarDay& entry) {
    return fmt::format("{} COINS", entry.coins);
}

const CalendarDay* EntryOf(const Reward& reward) {
    const auto found = std::ranges::find(kCalendar, reward.code, &CalendarDay::code);
    return found == kCalendar.end() ? nullptr : &*found;
}

/// Whether the game itself could have saved that name for the day: its first name or its coins.
bool IsNameOfDay(const CalendarDay& entry, std::string_view name) {
    return name == entry.name || (entry.coins > 0 && name == CoinsName(entry));
}

Reward RewardAt(int index) {
    const CalendarDay& entry = kCalendar.at(index);
    Reward reward{std::string(entry.name), index + 1, std::string(entry.code)};
    // `Name` falls back on the calendar's name, so that has to be filled in before the call.
    reward.name = reward.Name();
    return reward;
}

// The pointer moves on whether the day was claimed or not. It must be below 7, or `RewardAt`
// throws.
void SettlePointedDay(bool isClaimed) {
    const int index = DailyRewardConstants::GetRewardToClaim();
    DailyRewardConstants::SetRewardClaimedValue(index, isClaimed);
    DailyRewardConstants::SetRewardToClaimToNext(index);
}

}  // namespace

// A name that the game never wrote, from a damaged or edited save, gives way to the calendar's.
std::string Reward::Name() const {
    std::string saved = Preferences::GetText(code + "Name", name);
    const CalendarDay* entry = EntryOf(*this);
    // For the third day only "BIZON" and "2000 COINS" pass, and any other text gives "BIZON". A
    // code outside the calendar keeps its saved text.
    return !entry || IsNameOfDay(*entry, saved) ? saved : std::string(entry->name);
}
bool Reward::IsClaimed() const {
    return Preferences::GetInt(code) != 0;
}

namespace DailyRewardConstants {

int GetTotalRewards() {
    return static_cast<int>(kCalendar.size());
}

Reward GetReward(int day) {
    // Days count from 1, and one out of range, such as 0 or 8, gives day 7.
    return RewardAt((day >= 1 && day <= GetTotalRewards() ? day : GetTotalRewards()) - 1);
}

int GetRewardToClaim() {
    // A missing or negative pointer is put at the first day. Once the last day is settled it
    // stands at 7, one past the calendar.
    if (Preferences::GetInt(kPointerKey, -1) < 0) Preferences::SetInt(kPointerKey, 0);
    return Preferences::GetInt(kPointerKey);
}

void SetRewardToClaimToNext(int currentReward) {
    Preferences::SetInt(kPointerKey, currentReward + 1);
}
void SetRewardToClaimAsClaimed() {
    SettlePointedDay(true);
}
void SetRewardToClaimAsNotClaimed() {
    SettlePointedDay(false);
}

void SetRewardClaimedValue(int rewardIndex, bool value) {
    const Reward reward = RewardAt(rewardIndex);
    Preferences::SetInt(reward.code, value);
    // Writes back the name the day goes by now, so a day that has turned to coins stays so, even
    // through `ResetDailyRewards`.
    SetRewardName(rewardIndex, reward.name);
}

void SetRewardName(int index, std::string_view name) {
    Preferences::SetText(RewardAt(index).code + "Name", name);
}

bool IsLastRewardClaimed() {
    return GetRewardToClaim() >= GetTotalRewards();
}

void ResetDailyRewards() {
    for (int index = 0; index < GetTotalRewards(); ++index) SetRewardClaimedValue(index, false);
    Preferences::SetInt(kPointerKey, 0);
}

// Brings the names up to date before reading the day. With the pointer at 7 this throws, so ask
// `IsLastRewardClaimed` first.
Reward GetCurrentRewardToClaim() {
    UpdateRewardsIfNeeded();
    return RewardAt(GetRewardToClaim());
}

Reward GetCurrentClaimedReward() {
    // The pointer is one past the day settled last, so it must be at least 1 here.
    return RewardAt(GetRewardToClaim() - 1);
}

void UpdateRewardsIfNeeded() {
    for (int index = 0; index < GetTotalRewards(); ++index) GetUpdatedReward(index);
}

// Only an unclaimed day with a coin value can change. Day 3 becomes "2000 COINS" once its weapon
// is unlocked, while day 2, with 0 coins, keeps its pallets. Day 5 has no weapon, so it counts as
// not needed and becomes "4000 COINS".
Reward GetUpdatedReward(int rewardIndex) {
    const Reward reward = RewardAt(rewardIndex);
    // `RewardAt` has already thrown for an index outside the calendar, so this access needs no
    // check.
    const CalendarDay& entry = kCalendar[rewardIndex];
    const bool isSettled = reward.IsClaimed() || IsCoinsReward(reward);
    if (isSettled || entry.coins == 0 || IsDayRewardNeeded(reward.day)) return reward;
    SetRewardName(rewardIndex, CoinsName(entry));
    // Built again because `reward` still holds the old name.
    return RewardAt(rewardIndex);
}

bool IsCoinsReward(const Reward& reward) {
    return reward.Name().find("COINS") != std::string::npos;
}

int GetRewardAmount(const Reward& reward) {
    const CalendarDay* entry = EntryOf(reward);
    if (!entry) return 0;
    // Day 3 gives 2000 once it is coins and 0 while it is a weapon; day 2 gives its 1000 pallets.
    return IsCoinsReward(reward) ? entry->coins : entry->pallets;
}

std::optional<WeaponPrefName> GetDayWeapon(int day) {
    return kCalendar.at(day - 1).weapon;
}

bool IsDayRewardNeeded(int day) {
    const auto weapon = GetDayWeapon(day);
    return weapon && DataHolder::instance->weaponInventory->IsWeaponLocked(*weapon);
}

void UnlockDayReward(int day) {
    if (const auto weapon = GetDayWeapon(day)) DataHolder::instance->weaponInventory->UnlockWeapon(*weapon, true);
}

std::string GetLastRewardClaimTime() {
    return Preferences::GetText(kClaimTimeKey);
}

void ChangeLastRewardClaimTime(Time::WallTime time) {
    using namespace std::chrono;
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Fractions of a second are dropped, and the fixed widths below make a text that
    // `ParseClaimTime` can read back.
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    Preferences::SetText(kClaimTimeKey, fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()},
                                                    unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                                                    clock.minutes().count(), clock.seconds().count()));
}

std::optional<Time::WallTime> GetLastRewardClaim() {
    const std::string saved = GetLastRewardClaimTime();
    if (saved.empty()) return {};
    const std::optional<Time::WallTime> claimed = ParseClaimTime(saved);
    if (!claimed) {
        Log::Warning("The last daily reward's time cannot be read, so none counts as claimed: {}", saved);
        // Deleted so that the next call finds no time and does not warn again.
        Preferences::Delete(kClaimTimeKey);
        return {};
    }
    const Time::WallTime now = Time::wallClock();
    if (*claimed <= now) return claimed;
    Log::Warning("The last daily reward's time {} is ahead of the clock, so it counts from now", saved);
    // Saved as well as returned, so later calls measure from this moment instead of moving the
    // time along with the clock.
    ChangeLastRewardClaimTime(now);
    return now;
}

std::optional<Time::WallTime> ParseClaimTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, end = 0;
    // The space or `T` is read without being stored, and `%n` does not count as a field, so a full
    // match gives six.
    const int fields =
        std::sscanf(text.c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &y, &m, &d, &hour, &minute, &second, &end);
    // `end` stays 0 unless the whole pattern matched. Comparing it with the length refuses a text
    // that goes on after the seconds.
    if (fields != 6 || static_cast<std::size_t>(end) != text.size()) return {};
    const year_month_day date = year(y) / m / d;
    // `%2d` also accepts a sign, as in "-5", so the lower bounds are needed; `ok` below refuses
    // dates such as 30 February.
    const bool isClockTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!date.ok() || !isClockTime) return {};
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace DailyRewardConstants

}  // namespace zv::DailyReward
