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
    RewardReceivers::Register(Shelf::Guns().adverts().unlockAll, HANDLER(self(), UnlockAllWeapons));
    RewardReceivers::Register(Shelf::Heroes().adverts().unlockAll, HANDLER(self(), UnlockAllCharacters));
}

void WeaponHeroShopController::OnTabChanged(bool isWeapons, bool open) {
    Tab& tab = TabOf(isWeapons);
    if (std::exchange(tab.isOpen, open) == open || !open) return;
    if (tab.cards.empty()) CreateCards(isWeapons);
    ShowCards(isWeapons);
}

void WeaponHeroShopController::CreateCards(bool isWeapons) {
    const Shelf& shelf = ShelfOf(isWeapons);
    Tab& tab = TabOf(isWeapons);
    for (int index = 0; index < shelf.count(); ++index) {
        const Shelf::Item item = shelf.at(index);
        const Ref<Object> copy = Instantiate(templateCard, cardsContainer);
        copy->SetName(copy->name() + " " + item.name);
        const Ref<WeaponHeroCard> card = copy->Get<WeaponHeroCard>();
        card->SetUp(item, isWeapons);
        card->onClickMe = HANDLER(self(), OnCardClicked, isWeapons, index);
        tab.cards.push_back(card);
    }
    tab.unlockAllProgress->text = shelf.UnlockAllProgress();
}

void WeaponHeroShopController::ShowCards(bool isWeapons) {
    const Shelf& shelf = ShelfOf(isWeapons);
    const Tab& tab = TabOf(isWeapons);
    const Tab& other = TabOf(!isWeapons);
    tab.unlockAllButton->SetActive(shelf.OffersUnlockAll());
    other.unlockAllButton->SetActive(false);
    for (const Ref<WeaponHeroCard>& card : other.cards) card->object().SetActive(false);

    const int selected = shelf.selected();
    for (int index = 0; index < shelf.count(); ++index) ShowCard(*tab.cards[index], shelf.at(index), index == selected);
    Preview(isWeapons, selected);
    UpdateScroller(shelf.count(), selected);
}

void WeaponHeroShopController::ShowCard(WeaponHeroCard& card, const Shelf::Item& item, bool isSelected) const {
    using enum WeaponHeroCard::InfoType;
    card.object().SetActive(true);
    card.SetupButtonSprite(item.locked ? lockedSprite : isSelected ? selectedSprite : unlockedSprite);
    card.SetUpInfo(!item.locked ? name : item.IsAffordable() ? price : rewarded_AD);
}

void WeaponHeroShopController::Preview(bool isWeapons, int index) const {
    weaponPreviews->object().SetActive(isWeapons);
    characterPreviews->object().SetActive(!isWeapons);
    characterBase->SetActive(!isWeapons);
    lblPreviewName->text = ShelfOf(isWeapons).at(index).name;
    if (isWeapons) {
        const ShootingWeapon& weapon = Armoury().weapons.at(index);
        ApplyWeaponTexture(weapon);
        weaponPreviews->ShowWeapon(weapon);
    } else {
        characterPreviews->EnableCharacter(Roster().characters.at(index).characterState);
    }
}

void WeaponHeroShopController::UpdateScroller(int count, int selected) {
    const float start = scrollbar->value();
    const float target = count > 1 ? static_cast<float>(selected) / static_cast<float>(count - 1) : 0;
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
        Preview(isWeapons, index);
        RequestItemAdvert(isWeapons, index);
    }
}

void WeaponHeroShopController::BuyWithCoins(bool isWeapons, int index) {
    GameConstants::AddCoins(-ShelfOf(isWeapons).at(index).price);
    Unlock(isWeapons, index);
    // A player who spends on guns is offered the rest of them, however few levels they have won.
    if (isWeapons) weaponTab.unlockAllButton->SetActive(!Shelf::Guns().AreAllUnlocked());
}

void WeaponHeroShopController::RequestItemAdvert(bool isWeapons, int index) {
    const Handler<> forget = HANDLER(self(), UnSubRewardedEvents);
    PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), UnlockByAdvert, isWeapons, index), forget, forget);
    DataHolder::RequestReward(AdsRewards::unlockCharacterFromShop, object());
}

void WeaponHeroShopController::UnlockByAdvert(bool isWeapons, int index) {
    Unlock(isWeapons, index);
    UnSubRewardedEvents();
}

void WeaponHeroShopController::Unlock(bool isWeapons, int index) {
    ShelfOf(isWeapons).Unlock(index);
    ShowCards(isWeapons);
    if (!isWeapons) characterPreviews->StartUnlockAnimation();
    SoundManager::playsound(unlockSound);
}

void WeaponHeroShopController::UnSubRewardedEvents() {
    PluginCallBackManager::ClearRewardCallbacks();
}

bool WeaponHeroShopController::CountUnlockAllAdvert(bool isWeapons) {
    const bool wasLast = ShelfOf(isWeapons).CountUnlockAllAdvert();
    TabOf(isWeapons).unlockAllProgress->text = ShelfOf(isWeapons).UnlockAllProgress();
    if (wasLast) ShowCards(isWeapons);
    return wasLast;
}

void WeaponHeroShopController::UnlockAllWeapons() {
    if (!CountUnlockAllAdvert(true)) return;
    PopupsManager::DisplayPopup(PopupStates::UnlockAllWeapons, object(), Menus::NONE,
                                HANDLER(self(), ShowPreviews, false), HANDLER(self(), ShowPreviews, true));
}

}  // namespace zv::VantorUI
