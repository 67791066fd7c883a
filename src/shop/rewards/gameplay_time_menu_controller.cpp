/*
 * Copies the hub's current set of play-time rewards, swaps out items that are no longer worth
 * giving, draws the set on cards and pays what is due. OnEnable drives it, and its order matters:
 * replacement comes before drawing and paying, as both take the set as it stands. Payment happens
 * at once, while the bar and the coin label catch up in sequences that give nothing themselves.
 * GiveRewards writes the menu's copy of the set back to the hub.
 */
#include "shop/rewards/gameplay_time_menu_controller.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "foundation/util/helper_methods.h"
#include "shop/catalogues.h"
#include "shop/previews/preview_enablers.h"

namespace zv::VantorUI {
namespace {

using Kind = GameplayTimeRewardState;

enum RewardChild { kModelHolder, kCoinsPicture, kNameLabel, kReachedMark };

constexpr int kSecondsPerMinute = 60;
/// The bar runs on past the last reward.
constexpr int kSpareMinutes = 2;
constexpr int kFillSteps = 70;
constexpr int kFillStepMilliseconds = 28;
/// The slots are evenly spaced but their minutes are not, so the bar jumps to these values on reaching them.
constexpr float kSlotValues[] = {0, 6.5f, 11, 0, 0};

constexpr float kCountUpDelay = 1;
constexpr int kCountUpStep = 50;
constexpr int kCountUpStepMilliseconds = 10;
constexpr float kCloseDelay = 0.2f;

// A weapon must be locked and also among the showable mesh types, or the card would have no model
// to draw for it.
bool IsWorthGiving(const GameplayTimeReward& reward, const std::vector<WEAPONMESH>& showable) {
    if (reward.rewardState == Kind::Coins) return true;
    if (reward.rewardState == Kind::Character) return Roster().IsCharacterLocked(reward.prefName);
    const ShootingWeapon& weapon = *Armoury().GetWeaopn(reward.prefName);
    return weapon.IsLocked() && HelperMethods::Contains(showable, weapon.weaponType);
}

// Does not test whether the item is already owned, so ReplaceOwnedItems has to run first. The
// armoury must know a weapon's prefName, as the lookup's result is dereferenced.
void Pay(const GameplayTimeReward& reward) {
    switch (reward.rewardState) {
        case Kind::Weapon: return Armoury().UnlockWeapon(Armoury().GetWeaopn(reward.prefName)->weaponPrefName, true);
        case Kind::Character: return Roster().UnlockCharacter(reward.prefName, true);
        case Kind::Coins: return GameConstants::AddCoins(reward.coinsAmount);
    }
}

}  // namespace

void GameplayTimeMenuController::OnEnable() {
    DataHolder& hub = *DataHolder::instance;
    // The hub makes its first set only a second after launch.
    if (hub.gameplayTimeRewards.empty()) hub.SetGameplayTimeRewards();
    gameplayTimeRewards = hub.gameplayTimeRewards;

    btnBack->SetActive(true);
    // Read before GiveRewards pays, so the label starts at the old total and
    // StartAddCoinsAnimation can count up from it.
    lblCoins->text = HelperMethods::GroupDigits(GameConstants::GetTotalCoins());
    sliderTimeSlots->maxValue = static_cast<float>(gameplayTimeRewards.back().mintuesToPlay + kSpareMinutes);
    ReplaceOwnedItems();
    for (int index = 0; index < std::ssize(gameplayTimeRewards); ++index) ShowReward(index);

    const int seconds = hub.gameplayTimeInSeconds;
    lblTimer->text = fmt::format("{} : {} min", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    // btnBackOnClick may have left this true, which would end the new sequences at their first
    // test.
    stopFillingSlider = false;
    StartSequence(FillSlider(static_cast<float>(seconds) / kSecondsPerMinute));
    // Whole minutes count here: 754 seconds are 12, so a reward at 13 has to wait, though the bar
    // runs to about 12.6.
    GiveRewards(seconds / kSecondsPerMinute);
}

void GameplayTimeMenuController::ReplaceOwnedItems() {
    // Inactive objects are searched too, because ShowReward switches the model holder off for
    // coins. The first card's list stands for all the cards.
    const std::vector<WEAPONMESH> showable =
        Rewards.front()->GetInTree<WeaponMeshEnabler>(Inactive::Include)->GetAllAvailableWeaponsTypes();
    for (int index = 0; index < std::ssize(gameplayTimeRewards); ++index) {
        GameplayTimeReward& reward = gameplayTimeRewards[index];
        if (reward.isRewardGiven || IsWorthGiving(reward, showable)) continue;
        if (!DrawLockedItem(reward, {}, showable)) TurnIntoCoins(gameplayTimeRewards, index);
    }
    // The draw above is not handed the rest of the set, so repeats are dealt with once each place
    // is settled.
    ReplaceDuplicateItems(gameplayTimeRewards, showable);
}

void GameplayTimeMenuController::ShowReward(int index) const {
    const GameplayTimeReward& reward = gameplayTimeRewards[index];
    TimeSlots.at(index)->child(0)->child(0)->Get<ui::Text>()->text = fmt::format("{} min", reward.mintuesToPlay);

    const Object& card = *Rewards.at(index);
    Object& models = *card.child(kModelHolder);
    card.child(kNameLabel)->Get<ui::Text>()->text = reward.name;
    card.child(kCoinsPicture)->SetActive(reward.rewardState == Kind::Coins);
    // Switched on before the enabler lookups below, which do not ask for inactive objects.
    models.SetActive(reward.rewardState != Kind::Coins);
    if (reward.rewardState == Kind::Weapon) {
        models.GetInTree<WeaponMeshEnabler>()->ShowWeapon(*Armoury().GetWeaopn(reward.prefName));
    } else if (reward.rewardState == Kind::Character) {
        models.GetInTree<CharacterEnabler>()->EnableCharacter(Roster().GetCharacter(reward.prefName)->characterState);
    }
}

void GameplayTimeMenuController::GiveRewards(int minutes) {
    const int coinsBefore = GameConstants::GetTotalCoins();
    for (GameplayTimeReward& reward : gameplayTimeRewards) {
        // The exchange sets the flag and yields its old value, so a reward paid earlier is not
        // paid again. The minutes are tested first, which leaves the flag of a reward not yet due
        // untouched.
        if (reward.mintuesToPlay <= minutes && !std::exchange(reward.isRewardGiven, true)) Pay(reward);
    }
    const int coinsAfter = GameConstants::GetTotalCoins();
    if (coinsAfter > coinsBefore) StartSequence(StartAddCoinsAnimation(coinsBefore, coinsAfter));

    DataHolder& hub = *DataHolder::instance;
    hub.gameplayTimeRewards = gameplayTimeRewards;
    // The last reward is taken to need the most minutes, so its flag stands for the whole set. The
    // hub then starts afresh from zero, while this menu goes on showing its finished copy.
    if (!gameplayTimeRewards.back().isRewardGiven) return;
    hub.SetGameplayTimeRewards();
    hub.gameplayTimeInSeconds = 0;
}

Sequence GameplayTimeMenuController::FillSlider(float maxVal) {
    ui::Slider& bar = *sliderTimeSlots;
    MarkGivenRewards();
    for (const GameplayTimeReward& reward : gameplayTimeRewards) {
        if (reward.isRewardGiven) bar.SetValue(static_cast<float>(reward.mintuesToPlay));
    }
    for (int step = 0; step < kFillSteps; ++step) {
        co_await Milliseconds(kFillStepMilliseconds);
        if (stopFillingSlider) co_return;
        // The step is a share of the whole time, wherever the bar starts. With maxVal 7 it is 0.1,
        // so a bar that starts at 5 arrives after about 20 steps and the break below ends the run.
        bar.SetValue(bar.value() + maxVal / kFillSteps);
        PassMilestone(maxVal);
        if (bar.value() >= maxVal) break;
    }
    // Rounding may leave the bar a hair short of a reward that has been paid.
    MarkGivenRewards();
}

void GameplayTimeMenuController::PassMilestone(float maxVal) const {
    // Goes from the far end, so it marks the furthest reward reached. If one step passes two
    // rewards, the nearer one waits for MarkGivenRewards.
    for (int index = static_cast<int>(gameplayTimeRewards.size()) - 1; index >= 0; --index) {
        const GameplayTimeReward& reward = gameplayTimeRewards[index];
        // The last step can overshoot to a reward that is not due yet.
        if (sliderTimeSlots->value() < static_cast<float>(reward.mintuesToPlay) || !reward.isRewardGiven) continue;
        // With 5.5 minutes played and the second reward at 5, the bar jumps to 6.5 on reaching 5,
        // which also ends the loop in FillSlider. The table needs an entry for each reward.
        if (maxVal < kSlotValues[index]) sliderTimeSlots->SetValue(kSlotValues[index]);
        return MarkReached(index);
    }
}

void GameplayTimeMenuController::MarkReached(int index) const {
    TimeSlots.at(index)->child(1)->SetActive(true);
    Rewards.at(index)->child(kReachedMark)->SetActive(true);
}

void GameplayTimeMenuController::MarkGivenRewards() const {
    for (int index = 0; index < std::ssize(gameplayTimeRewards); ++index) {
        if (gameplayTimeRewards[index].isRewardGiven) MarkReached(index);
    }
}

Sequence GameplayTimeMenuController::StartAddCoinsAnimation(int oldValue, int newValue) {
    co_await RealSeconds(kCountUpDelay);
    for (int value = oldValue; value <= newValue && !stopFillingSlider; value += kCountUpStep) {
        lblCoins->text = std::to_string(value);
        co_await Milliseconds(kCountUpStepMilliseconds);
    }
}

void GameplayTimeMenuController::btnBackOnClick() {
    // Ends the bar and the coin count alike. FillSlider tests it after each 28 ms wait, well
    // within the delay before closing.
    stopFillingSlider = true;
    CallAfter(kCloseDelay, &GameplayTimeMenuController::DisableMenu);
}

void GameplayTimeMenuController::OnBackKey() {
    SoundManager::PlayButtonClick();
    btnBackOnClick();
}

}  // namespace zv::VantorUI
