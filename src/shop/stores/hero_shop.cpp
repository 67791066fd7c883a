/*
 * Builds and runs a shop with guns and heroes on two tabs, where a flag picks the shelf and an
 * index picks the item on it. Opening a tab makes its cards once, then `ShowCards` redraws them,
 * the preview and the scroll position from the shelf's state. Taps select, buy with coins or
 * request an advert, and unlocks come back through `Unlock` to `ShowCards`. Cards of both tabs
 * share one list, in which each tab's cards must stay in shelf order.
 */
#include "shop/stores/hero_shop.h"

#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/game_constants.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"

namespace zv::VantorUI {
namespace {

constexpr TweenSettings kScroll{.seconds = 0.5f, .ease = Ease::Linear};

const Shelf& ShelfOf(bool isWeapons) {
    return isWeapons ? Shelf::Guns() : Shelf::Heroes();
}

}  // namespace

// Fills in what stays fixed for the card's life. The caption and button sprite change with
// ownership and are set by `ShowCard`.
void WeaponHeroCard::SetUp(const Shelf::Item& item, bool isWeapon) {
    isWeaponCard = isWeapon;
    priceText->text = std::to_string(item.price);
    nameText->text = item.name;
    (isWeapon ? weaponIconImage : characterIconImage)->sprite = item.avatar;
    (isWeapon ? characterIconImage : weaponIconImage)->object().SetActive(false);
}

void WeaponHeroCard::SetUpInfo(InfoType info) {
    priceInfo->SetActive(info == InfoType::price);
    nameInfo->SetActive(info == InfoType::name);
    rewardedADInfo->SetActive(info == InfoType::rewarded_AD);
}

void WeaponHeroCard::SetupButtonSprite(ui::Sprite sprite) {
    buttonImage->sprite = std::move(sprite);
}

void WeaponHeroShopController::OnCreate() {
    // Unlock-all rewards have standing handlers, while a single item's reward is bound at the tap
    // that requests it.
    RewardReceivers::Register(Shelf::Guns().adverts().unlockAll, HANDLER(self(), UnlockAllWeapons));
    RewardReceivers::Register(Shelf::Heroes().adverts().unlockAll, HANDLER(self(), UnlockAllCharacters));
}

void WeaponHeroShopController::OnTabChanged(bool isWeapons, bool open) {
    // The flag takes the new state even when the method returns. Opening an open tab finds true
    // and stops; closing stores false and stops, so the next opening redraws the cards.
    if (std::exchange(isWeapons ? hasOpenedWeapon : hasOpenedHero, open) == open || !open) return;
    // This flag is never put back to false, so reopening a tab does not add its cards twice.
    if (!std::exchange(isWeapons ? hasCreatedAllWeaponCards : hasCreatedAllCharacterCards, true))
        CreateCards(isWeapons);
    ShowCards(isWeapons);
}

void WeaponHeroShopController::CreateCards(bool isWeapons) {
    const Shelf& shelf = ShelfOf(isWeapons);
    for (int index = 0; index < shelf.count(); ++index) {
        const Shelf::Item item = shelf.at(index);
        const Ref<Object> copy = Instantiate(templateCard, cardsContainer);
        copy->SetName(copy->name() + " " + item.name);
        const Ref<WeaponHeroCard> card = copy->Get<WeaponHeroCard>();
        card->SetUp(item, isWeapons);
        // Binds the tab and shelf index into the card, so a tap needs no search.
        card->onClickMe = HANDLER(self(), OnCardClicked, isWeapons, index);
        weaponHeroCards.push_back(card);
    }
    SetWatchedAdsText(isWeapons);
}

void WeaponHeroShopController::SetWatchedAdsText(bool isWeapons) const {
    (isWeapons ? adUnlockingTextForAllWeaponUnlock : adUnlockingTextForAllCharactersUnlock)->text =
        ShelfOf(isWeapons).UnlockAllProgress();
}

void WeaponHeroShopController::ShowCards(bool isWeapons) {
    const Shelf& shelf = ShelfOf(isWeapons);
    buttonUnlockAllWeapon->SetActive(isWeapons && shelf.OffersUnlockAll());
    buttonUnlockAllCharacters->SetActive(!isWeapons && shelf.OffersUnlockAll());

    const int selected = shelf.selected();
    // Counts this tab's cards alone. If the list holds three heroes and then the guns, the fourth
    // card is gun 0, not 3.
    int index = 0;
    for (const Ref<WeaponHeroCard>& card : weaponHeroCards) {
        card->object().SetActive(card->isWeaponCard == isWeapons);
        if (card->isWeaponCard != isWeapons) continue;
        ShowCard(*card, shelf.at(index), index == selected);
        ++index;
    }
    Preview(isWeapons, selected);
    UpdateScroller(shelf.count(), selected);
}

void WeaponHeroShopController::ShowCard(WeaponHeroCard& card, const Shelf::Item& item, bool isSelected) const {
    using enum WeaponHeroCard::InfoType;
    card.SetupButtonSprite(item.locked ? lockedSprite : isSelected ? selectedSprite : unlockedSprite);
    // An owned item shows its name, a locked one its price if the player can pay, and otherwise
    // the advert mark.
    card.SetUpInfo(!item.locked ? name : item.IsAffordable() ? price : rewarded_AD);
}

// Changes what is seen but not what is selected. The index is used on both the shelf and the
// catalogue, so their orders must agree.
void WeaponHeroShopController::Preview(bool isWeapons, int index) const {
    weaponMeshesMapping->object().SetActive(isWeapons);
    characterMeshesMapping->object().SetActive(!isWeapons);
    characterBase->SetActive(!isWeapons);
    lblPreviewName->text = ShelfOf(isWeapons).at(index).name;
    if (isWeapons) return PreviewWeapon(Armoury().weapons.at(index));
    PreviewCharacter(Roster().characters.at(index));
}

void WeaponHeroShopController::PreviewWeapon(const ShootingWeapon& weapon) const {
    ApplyWeaponTexture(weapon);
    weaponMeshesMapping->ShowWeapon(weapon);
}

void WeaponHeroShopController::PreviewCharacter(const ShootingCharacter& character) const {
    characterMeshesMapping->EnableCharacter(character.characterState);
}

void WeaponHeroShopController::UpdateScroller(int count, int selected) {
    const float start = scrollbar->value();
    // Maps the first item to 0 and the last to 1: item 2 of 5 gives 2 / 4 = 0.5. A single item
    // would divide by zero, so it takes 0.
    const float target = count > 1 ? static_cast<float>(selected) / static_cast<float>(count - 1) : 0;
    // An earlier scroll still running would pull the bar towards its old target.
    Stop(scrolling_);
    scrolling_ = StartSequence(Tween(
        kScroll, [bar = scrollbar, start, target](float progress) { bar->SetValue(Lerp(start, target, progress)); }));
}

void WeaponHeroShopController::OnCardClicked(bool isWeapons, int index) {
    const Shelf::Item item = ShelfOf(isWeapons).at(index);
    if (!item.locked) {
        ShelfOf(isWeapons).Select(index);
        ShowCards(isWeapons);
    } else if (item.IsAffordable()) {
        BuyWithCoins(isWeapons, index);
    } else {
        // Shows the item the advert is for, while the selection stays as it was.
        Preview(isWeapons, index);
        RequestItemAdvert(isWeapons, index);
    }
}

void WeaponHeroShopController::BuyWithCoins(bool isWeapons, int index) {
    GameConstants::AddCoins(-ShelfOf(isWeapons).at(index).price);
    Unlock(isWeapons, index);
    // A player who spends on guns is offered the rest of them, however few levels they have won.
    if (isWeapons) buttonUnlockAllWeapon->SetActive(!Shelf::Guns().AreAllUnlocked());
}

void WeaponHeroShopController::RequestItemAdvert(bool isWeapons, int index) {
    // Used for both remaining callbacks, so they leave no unlock bound to this item.
    const Handler<> forget = HANDLER(self(), UnSubRewardedEvents);
    PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), UnlockByAdvert, isWeapons, index), forget, forget);
    // The same reward is requested for guns and heroes; the callback bound above tells which item
    // to unlock.
    DataHolder::RequestReward(AdsRewards::unlockCharacterFromShop, object());
}

void WeaponHeroShopController::UnlockByAdvert(bool isWeapons, int index) {
    Unlock(isWeapons, index);
    // Clears the callbacks once the item is paid out, so a later reward does not run this one
    // again.
    UnSubRewardedEvents();
}

void WeaponHeroShopController::Unlock(bool isWeapons, int index) {
    ShelfOf(isWeapons).Unlock(index);
    ShowCards(isWeapons);
    // Follows `ShowCards`, whose preview switches the hero model on, so the animation has a
    // visible model to play on.
    if (!isWeapons) characterMeshesMapping->StartUnlockAnimation();
    SoundManager::playsound(unlockSound);
}

void WeaponHeroShopController::UnSubRewardedEvents() {
    PluginCallBackManager::ClearRewardCallbacks();
}

bool WeaponHeroShopController::CountUnlockAllAdvert(bool isWeapons) {
    const bool wasLast = ShelfOf(isWeapons).CountUnlockAllAdvert();
    SetWatchedAdsText(isWeapons);
    // Before the last advert no item has changed hands, so the new progress text is enough.
    if (wasLast) ShowCards(isWeapons);
    return wasLast;
}

void WeaponHeroShopController::UnlockAllWeapons() {
    if (!CountUnlockAllAdvert(true)) return;
    // The two handlers switch the 3D previews off and on again around the popup.
    PopupsManager::DisplayPopup(PopupStates::UnlockAllWeapons, object(), Menus::NONE,
                                HANDLER(self(), ShowPreviews, false), HANDLER(self(), ShowPreviews, true));
}

}  // namespace zv::VantorUI
