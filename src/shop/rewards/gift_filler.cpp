/*
 * Keeps a saved meter that grows by a share with each win, and hands over a weapon or character
 * when it is full and the advert has been watched. ChooseGift fixes the kind when a screen opens,
 * the advert's reward calls GiveGift, and HandOver unlocks the item and moves the saved kind on.
 * The win menu's filler and the separate gift menu share these steps through GiftGiver. The meter
 * and the kind live in the preferences, so both outlast the screens.
 */
#include "shop/rewards/gift_filler.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/saved_setting.h"
#include "foundation/util/helper_methods.h"
#include "menus/level/win_menu_controller.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "shop/catalogues.h"

namespace zv::VantorUI {
namespace {

constexpr std::string_view kMeterKey = "GiftFillPercent";
constexpr std::string_view kKindKey = "GiftState";
constexpr AdsRewards kGiftAdvert = AdsRewards::GiftClaimGiftMenu;

constexpr float kFull = 100;
/// A full meter that a game stopped on the win menu left before resetting it, with one more win's share of at most
/// 100 on top: anything beyond was never written by the meter.
constexpr float kMostSaved = 2 * kFull;
/// Six sixths of a hundred fall just short of it in single precision.
constexpr float kFullTolerance = 0.01f;
constexpr int kRestMilliseconds = 100;

constexpr float kLoseButtonDelay = 3;
constexpr float kFillSoundInterval = 0.1f;
constexpr float kGiftSoundDelay = 1.2f;

// Coins never run out. Any kind other than coins and weapons is looked up on the heroes' shelf.
bool HasRunOut(GiftState kind) {
    if (kind == GiftState::Coins) return false;
    return (kind == GiftState::Weapon ? Shelf::Guns() : Shelf::Heroes()).AreAllUnlocked();
}

/// -1 when the flow has no such entry.
int PlaceInFlow(GiftState kind) {
    const std::vector<GiftState>& flow = DataHolder::instance->giftsFlow;
    const auto entry = std::ranges::find(flow, kind);
    return entry == flow.end() ? -1 : static_cast<int>(entry - flow.begin());
}

// Looks for the next kind that still has something to give, starting after the current one. A kind
// the flow lacks counts as standing at Character. With the flow Weapon, Character, a current Coins
// gives start 2, which wraps to Weapon.
GiftState NextInFlow(GiftState current) {
    const std::vector<GiftState>& flow = DataHolder::instance->giftsFlow;
    const int start = 1 + PlaceInFlow(PlaceInFlow(current) >= 0 ? current : GiftState::Character);
    bool passedWeapon = false;
    for (std::size_t step = 0; step < flow.size(); ++step) {
        const GiftState kind = flow[(start + step) % flow.size()];
        // Weapon is passed only when it has run out, so a Character taken by the second test may
        // have run out as well. GetGiftState then reads it as Coins.
        if (!HasRunOut(kind) || (kind == GiftState::Character && passedWeapon)) return kind;
        passedWeapon = passedWeapon || kind == GiftState::Weapon;
    }
    return GiftState::Coins;
}

float SharePerWin() {
    // With no win count set the share is 0, and the meter stands still.
    return DataHolder::instance->levelsWinCountForGift > 0 ? DataHolder::instance->GiftFillPercentPerLevel() : 0;
}

bool IsMeterFull() {
    return GiftConstants::GetGiftFillPercent() >= kFull - kFullTolerance;
}

void GiveWeapon() {
    // Needs a locked weapon to exist, which HandOver checks before it calls this.
    Armoury().UnlockWeapon(Armoury().GetFirstLockedWeapon()->weaponPrefName, true);
    // Set before the scene opens, so that the menu there can tell it was reached from a gift.
    SceneAndMenuManager::instance->weaponsMenuCaller = MenuState::Story_Gift;
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_WeaponUnlocked, false);
}

void GiveCharacter() {
    Roster().UnlockCharacter(*Roster().GetFirstLockedCharacter(), true);
    if (!DataHolder::instance->disableCharacterSelectionMenuInGiftFlow) {
        // CharacterSelectionMenuController::StartMission reads this to move on to the next level
        // and skip the weapon menu.
        SceneAndMenuManager::instance->charactersMenuCaller = MenuState::Story_Gift;
        SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_CharacterSelection, false);
    } else if (const Ref<WinMenuController> winMenu = Find<WinMenuController>()) {
        winMenu->StartNextMission();
    }
}

}  // namespace

namespace GiftConstants {

float GetGiftFillPercent() {
    return SavedSetting(kMeterKey, 0, 0, kMostSaved);
}
void SetGiftFillPercent(float addPercentage) {
    // The sum is held between 0 and 200: a meter at 190 that gains 25 is stored as 200.
    Preferences::SetFloat(kMeterKey, std::clamp(GetGiftFillPercent() + addPercentage, 0.0f, kMostSaved));
}
void ResetGiftFillPercent() {
    Preferences::SetFloat(kMeterKey, 0);
}

GiftState GetGiftState() {
    // The flow needs at least one entry, because at(0) is read even when a kind has been saved.
    const std::string first(ToText(DataHolder::instance->giftsFlow.at(0)));
    const auto kind = HelperMethods::ToEnum<GiftState>(Preferences::GetText(kKindKey, first));
    // The saved text stays as it is; just the answer turns into Coins.
    return HasRunOut(kind) ? GiftState::Coins : kind;
}

void SetNextGiftState() {
    Preferences::SetText(kKindKey, ToText(NextInFlow(GetGiftState())));
}

}  // namespace GiftConstants

void GiftGiver::OnClaimGift() {
    DataHolder::RequestReward(kGiftAdvert, object());
}

void GiftGiver::ChooseGift() {
    // Coins here may mean that the saved kind has run out, so one move on looks for a kind that
    // can still be given. If weapons are gone and characters remain, the flow Weapon, Character
    // yields Character. With both gone the choice stays Coins.
    if (GiftConstants::GetGiftState() == GiftState::Coins) GiftConstants::SetNextGiftState();
    currentGiftState = GiftConstants::GetGiftState();
}

void GiftGiver::HandOver() {
    // Moves the saved kind on before unlocking anything. The gift itself comes from
    // currentGiftState, which ChooseGift fixed earlier, so this does not change what is given.
    GiftConstants::SetNextGiftState();
    RurevurozEvadiziza::SendRewardAdAwardedAnalytics(ToText(kGiftAdvert));
    // The item may have been unlocked elsewhere since the choice was made, and the functions below
    // dereference the first locked one.
    if (HasRunOut(currentGiftState)) return;
    if (currentGiftState == GiftState::Weapon) GiveWeapon();
    if (currentGiftState == GiftState::Character) GiveCharacter();
}

void GiftFiller::OnCreate() {
    RewardReceivers::Register(kGiftAdvert, HANDLER(self(), GiveGift));
}

void GiftFiller::OnEnable() {
    ChooseGift();
    if (btnGiftClaim) btnGiftClaim->SetActive(false);
    // With nothing left to give the panel goes away, and the meter is not advanced either.
    if (HasRunOut(GiftState::Weapon) && HasRunOut(GiftState::Character)) return giftPanel->SetActive(false);
    StartSequence(FillMeter());
}

Sequence GiftFiller::FillMeter() {
    const float before = GiftConstants::GetGiftFillPercent();
    const float share = SharePerWin();
    ShowPercent(before);
    imgGift->SetFill(before / kFull);
    // Saved before the animation, so leaving the menu halfway does not lose the win's share. The
    // value from before is kept to animate from.
    GiftConstants::SetGiftFillPercent(share);
    // Hides the buttons for the run-up, so the player cannot leave or claim before the meter is
    // reset below.
    if (IsMeterFull()) ShowButtons(false);

    co_await Milliseconds(static_cast<int>(fillDelay * 1000));
    if (fillDuration > 0) co_await RunUp(before, share);
    ShowPercent(before + share);
    co_await Milliseconds(kRestMilliseconds);

    if (!IsMeterFull()) co_return;
    GiftConstants::ResetGiftFillPercent();
    ShowButtons(true);
}

Sequence GiftFiller::RunUp(float from, float share) {
    for (int loop = 0; loop < noOfLoopsToFill; ++loop) {
        const float step = share / static_cast<float>(noOfLoopsToFill);
        // The fill runs from 0 to 1 and the percentage from 0 to 100, hence the division. A share
        // of 25 over 25 loops gives a step of 1, so the picture gains 0.01 each time.
        imgGift->SetFill(imgGift->fill() + step / kFull);
        // Only the run-up stops at a full meter; the end shows the whole sum, which may pass it.
        ShowPercent(std::min(from + share / kFull + step * static_cast<float>(loop), kFull));
        // One second over 25 loops waits 40 ms each. With zero loops the body is not entered, so
        // nothing is divided by zero.
        co_await Milliseconds(static_cast<int>(fillDuration * 1000) / noOfLoopsToFill);
    }
}

void GiftFiller::ShowPercent(float percent) {
    lblFillPercent->text = fmt::format("{}%", RoundToInt(percent));
}

void GiftFiller::ShowButtons(bool shown) {
    for (const Ref<Object>& button : {btnClaim, btnRewardedClaim, btnGiftClaim, btnHome}) {
        if (button) button->SetActive(shown);
    }
}

void GiftFiller::GiveGift() {
    ShowButtons(false);
    HandOver();
}

void GiftMenuController::OnCreate() {
    RewardReceivers::Register(kGiftAdvert, HANDLER(self(), GiveGift), RewardReceivers::Rank::Fallback);
}

void GiftMenuController::OnEnable() {
    btnLoseGift->SetActive(false);
    CallAfter(kLoseButtonDelay, &GiftMenuController::ActivateLoseGiftButton);
    PlayGiftFillSound();
    CallAfter(kGiftSoundDelay, &GiftMenuController::PlayGiftSound);
    ChooseGift();
}

void GiftMenuController::OnDisable() {
    SceneAndMenuManager::DestroyMenu(MenuState::Story_Gift);
}

void GiftMenuController::GiveGift() {
    HandOver();
}

// Does not move the saved kind on, so the same kind is offered next time while any of it is left.
void GiftMenuController::OnLoseGift() {
    if (shouldShowNativeBannerOnLoseGift && AdController::instance)
        AdController::instance->ShowBannerAd(BannerAdTypes::NATIVE);
    object().SetActive(false);
}

void GiftMenuController::PlayGiftSound() {
    SoundManager::playsound(giftSound);
}

void GiftMenuController::PlayGiftFillSound() {
    SoundManager::playsound(giftFillSound);
    // The test reads the count before raising it, so a limit of 5 gives six plays in all, spread
    // over half a second and done before the gift sound at 1.2 seconds.
    if (currentLoopIndex++ < loopCountsForFillSound)
        CallAfter(kFillSoundInterval, &GiftMenuController::PlayGiftFillSound);
}

void GiftMenuController::ActivateLoseGiftButton() {
    btnLoseGift->SetActive(true);
}

void GiftMenuController::ChangeButtonsActiveState(bool active) {
    btnLoseGift->SetActive(active);
    btnClaimGift->SetActive(active);
}

}  // namespace zv::VantorUI
