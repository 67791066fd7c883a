/*
 * Drives the shop through its buttons in a running game and checks what the player then owns, has
 * chosen and sees. A test launches from a prepared save with GoHome, reaches a showroom or the
 * shop page, buys with coins or with adverts, and compares the catalogues, the preferences or the
 * level's models with what should have come of it. GunInHand and IsPlayedAs look at the player in
 * the level rather than at the stored choice, so a fight has to be running when they are called.
 * Showroom adds ways in that bypass the home menu, because whoever opened a showroom decides where
 * its buttons lead.
 */
#include "content/fighters/fighter_models.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/settings/level_constants.h"
#include "journeys/shop_journey.h"
#include "shop/previews/preview_actors.h"
#include "shop/previews/preview_enablers.h"
#include "shop/selection/character_selection_menu_controller.h"
#include "shop/selection/weapon_selection_menu_controller.h"
#include "shop/stores/hero_shop.h"
#include "shop/stores/offer_popups.h"

namespace zv::drive {

using namespace VantorUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Recognises the gun by its texture: the first model under the player whose texture belongs to a
// gun of the catalogue gives the name. Guns that shared a texture would be taken for the earlier
// one in the catalogue. The result is empty if nothing matches, which fails any comparison with a
// real name.
std::string ShopJourney::GunInHand() {
    for (const Ref<Model>& model : DataHolder::PlayerInGame()->GetAllInTree<Model>()) {
        for (const ShootingWeapon& gun : Armoury().weapons) {
            if (model->material && model->material->texture == gun.weaponTexture) return gun.weaponGameName;
        }
    }
    return {};
}

// Builds the named character a second time on a template of its own and compares the first skinned
// mesh of each tree. The player and the sample must both have one, as the search results are
// dereferenced at once.
bool ShopJourney::IsPlayedAs(CharacterName name) {
    const Ref<Object> sample = NewTemplate("Sample");
    content::BuildCharacterModel(name, sample);
    return DataHolder::PlayerInGame()->GetInTree<SkinnedModel>()->mesh == sample->GetInTree<SkinnedModel>()->mesh;
}

namespace {

// Opens showrooms through the menu controller, so that neither a pause menu nor a gift has to be
// played up to first.
class Showroom : public ShopJourney {
protected:
    /// As the pause menu's change-character button does.
    void SetOutForLevel() {
        Find<MenuController>()->SetMenuToDisplay(MenuState::UI_CharacterSelection);
        UntilMenu("UI_CharacterSelection");
    }

    /// As a claimed gift does. Returns that showroom's caller.
    const MenuState& OpenAfterGift(bool isGun) {
        SceneAndMenuManager& menus = *SceneAndMenuManager::instance;
        // A reference, not a copy, so that a test can hold on to it and see the showroom set the
        // caller back to None. It lasts no longer than the manager it points into.
        MenuState& caller = isGun ? menus.weaponsMenuCaller : menus.charactersMenuCaller;
        caller = MenuState::Story_Gift;
        // The caller is already set at this point, so the showroom opens as one reached from a
        // gift.
        Find<MenuController>()->SetMenuToDisplay(isGun ? MenuState::UI_WeaponSelection
                                                       : MenuState::UI_CharacterSelection);
        Wait(1);
        return caller;
    }

    /// The name of the one gun picture that the loading screen shows.
    std::string CarriedGunOnTheLoadingScreen() {
        UntilMenu("UI_LoadingScreen");
        game().Step();
        std::vector<std::string> shown;
        for (const WeaponAvatarPack& pack : Find<WeaponAvatarEnabler>()->weaponUIPacks) {
            if (pack.weapon->activeSelf()) shown.push_back(pack.weapon->name());
        }
        // A failure here does not end the function, which has to return a value, so the next line
        // must cope with an empty list.
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? "" : shown.front();
    }
};

TEST_F(Showroom, AGunAndAHeroBoughtWithCoinsGoIntoTheLevel) {
    // The 13000 coins are spent to the last one: the gun takes 3000, which leaves the 10,000
    // awaited below, and JAMES takes those.
    GoHome(Save().With("TotalCoins", 13000));
    Tap("btnGunsOnClick");
    Wait(1);
    EXPECT_FALSE(CanTap("btnPlayOrGetOnClick"));
    EXPECT_FALSE(CanTap("btnUnlockAllGunsOnClick"));
    Tap("OnWeaponButtonClick", "BUMBLEBEE");
    // Looking at a locked gun must not choose it; the choice moves only with the purchase.
    EXPECT_EQ(ChosenGun(), "ROOKIE");
    Tap("btnPlayOrGetOnClick");
    UntilMenu("UI_WeaponUnlocked");
    Look("gun_unlocked");
    Tap("btnTouchOnClick");
    UntilText("10,000");
    PressBack();

    Tap("btnPlayersOnClick");
    Tap("btnNextCharacterOnClick");
    Tap("btnNextOnClick");
    EXPECT_EQ(Coins(), 0);
    Wait(0.5f);
    // JAMES is owned now and no level is waiting, so the button has nothing left to do.
    EXPECT_FALSE(CanTap("btnNextOnClick"));

    // Starting again shows that the purchases and both choices were saved and not just held in
    // memory. GoHome will not do here, as it launches with a save of its own.
    game().Relaunch();
    Tap("btnCloseOnClick");
    PlayLevel();
    EXPECT_EQ(GunInHand(), "BUMBLEBEE");
    EXPECT_TRUE(IsPlayedAs(CharacterName::JAMES));
}

TEST_F(Showroom, AdvertsBuyWhatCoinsCannotAndOnlyWhenWatched) {
    GoHome(Save().WithAdvertOffers());
    // Otherwise the offer popup could open over the gun showroom and take the taps meant for it.
    hub().shouldShowOfferPopup = false;
    SetOutForLevel();
    Tap("OnCharacterButtonClick", "NINJA");
    Look("heroes");
    // Each item is first asked for with an advert that is closed early, which must leave the old
    // choice, and then with one watched to the end.
    Abandon("btnNextOnClick");
    EXPECT_EQ(ChosenHero(), "CAPTAIN");
    Watch("btnNextOnClick");
    EXPECT_EQ(ChosenHero(), "NINJA");

    // The ninja is owned now, so the same button that asked for the advert goes on to the guns.
    Tap("btnNextOnClick");
    Tap("btnPreviousWeaponOnClick");
    Look("guns");
    Abandon("btnPlayOrGetOnClick");
    EXPECT_EQ(ChosenGun(), "ROOKIE");
    Watch("btnPlayOrGetOnClick");
    Tap("btnTouchOnClick");
    Look("guns_owned");
    Tap("btnPlayOrGetOnClick");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "MASTERPIECE");
    EXPECT_TRUE(IsPlayedAs(CharacterName::NINJA));
    // Nothing was paid in coins, and nothing was earned on the way.
    EXPECT_EQ(Coins(), 0);
}

// Runs one script over both showrooms, with the names and numbers that differ kept in a table.
TEST_F(Showroom, FreeCoinsAndTheLastUnlockAllAdvertPayOnceAndLeaveTheChoiceAlone) {
    const struct {
        const char *open, *reward, *unlockAll, *counterKey, *oneShort, *browse;
        int (*locked)();
        int needed;
        std::string (*chosen)();
        const char* choice;
    } kMenus[] = {
        {"btnGunsOnClick", "btnGetFreeCoinsOrTryThisGunOnClick", "btnUnlockAllGunsOnClick",
         "WatchedAdsForAllWeaponsUnlocking", "6/7", "btnNextWeaponOnClick", LockedGuns, 7, ChosenGun, "ROOKIE"},
        {"btnPlayersOnClick", "btnGetFreeCoinsOrTryThisCharacterOnClick", "btnUnlockAllCharactersOnClick",
         "WatchedAdsForAllCharactersUnlocking", "5/6", "btnNextCharacterOnClick", LockedHeroes, 6, ChosenHero,
         "CAPTAIN"}};
    for (const auto& menu : kMenus) {
        SCOPED_TRACE(menu.open);
        // The counter starts two adverts short. For guns that is 5 of 7: the abandoned advert must
        // leave it there, the first watched one makes it 6/7, and the second reaches 7 and unlocks
        // everything.
        GoHome(Save().WithAdvertOffers().With(menu.counterKey, menu.needed - 2));
        Tap(menu.open);
        Wait(1);
        Abandon(menu.reward);
        EXPECT_EQ(Coins(), 0);
        Watch(menu.reward);
        EXPECT_EQ(Coins(), 1000);
        Look("coins_won");
        Tap("btnCloseOnClick");

        Abandon(menu.unlockAll);
        Watch(menu.unlockAll);
        EXPECT_TRUE(Shows(menu.oneShort));
        EXPECT_GT(menu.locked(), 0);
        // Everything unlocked while another item is on show.
        Tap(menu.browse);
        Watch(menu.unlockAll);
        EXPECT_EQ(menu.locked(), 0);
        // The browsed item has just become the player's own, yet it must not become the choice.
        // The showroom has to turn back to the old choice, which the next check confirms.
        EXPECT_EQ(menu.chosen(), menu.choice);
        EXPECT_TRUE(ShowsTheChoice());
        EXPECT_THAT(ControlsNamed(menu.unlockAll), IsEmpty());
    }
}

TEST_F(Showroom, ATriedGunIsLentForOneLevel) {
    GoHome(Save().WithAdvertOffers());
    Tap("btnGunsOnClick");
    Tap("OnWeaponButtonClick", "TIGER TAIL");
    Abandon("btnGetFreeCoinsOrTryThisGunOnClick");
    EXPECT_THAT(OpenMenus(), ElementsAre("UI_WeaponSelection"));
    // Tapped without the wait that Watch adds, because the loading screen follows and could be
    // gone after those seconds.
    Tap("btnGetFreeCoinsOrTryThisGunOnClick");
    EXPECT_EQ(CarriedGunOnTheLoadingScreen(), "TIGER TAIL");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "TIGER TAIL");
    // The way into the level has been used up, so a later visit must not inherit it.
    EXPECT_EQ(SceneAndMenuManager::instance->weaponsMenuCaller, MenuState::None);

    // A second level from home must start with the player's own gun again, first on the loading
    // screen and then in the hand.
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, false);
    Tap("Listener_PlayButton");
    EXPECT_EQ(CarriedGunOnTheLoadingScreen(), "ROOKIE");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "ROOKIE");
    // All but one are still locked, so the loan has unlocked nothing.
    EXPECT_EQ(LockedGuns(), hub().WeaponsCount() - 1);
}

TEST_F(Showroom, ATriedHeroGoesIntoTheLevelAndStaysLocked) {
    GoHome();
    hub().shouldShowOfferPopup = false;
    SetOutForLevel();
    Tap("OnCharacterButtonClick", "RIA");
    // The reward is requested directly instead of through the showroom's advert button.
    DataHolder::RequestReward(AdsRewards::TryThisCharacter, {});
    UntilMenu("UI_WeaponSelection");
    const auto portrait = Find<CharacterImageController>();
    EXPECT_EQ(portrait->characterImage->sprite, portrait->characterSprites.front());
    Tap("btnPlayOrGetOnClick");
    AwaitFight();
    EXPECT_TRUE(IsPlayedAs(CharacterName::RIA));
    // RIA plays this level only on trial; the stored choice has not moved.
    EXPECT_EQ(ChosenHero(), "CAPTAIN");
}

TEST_F(Showroom, ARandomHeroIsUnlockedAndPresented) {
    GoHome(Save().WithAdvertOffers());
    Tap("btnPlayersOnClick");
    Tap("btnPreviousCharacterOnClick");
    Abandon("btnGetFreeCoinsOrTryThisCharacterOnClick");
    Watch("btnGetFreeCoinsOrTryThisCharacterOnClick");
    Look("random_hero");
    // Two heroes are owned: the one from the start and the one just won.
    EXPECT_EQ(LockedHeroes(), hub().CharactersCount() - 2);
    EXPECT_FALSE(CanTap("btnGetFreeCoinsOrTryThisCharacterOnClick"));
    EXPECT_TRUE(CanTap("btnNextOnClick"));
}

// A hero's key holds 1 while he is locked and 0 once he is owned, so the comparison in the loop
// locks the last one alone. The keys are written before the showroom opens. With a single hero
// left, the random draw can only fall on the one on show.
TEST_F(Showroom, ARandomHeroWhoIsOnShowIsWonButNotChosen) {
    GoHome(Save().WithAdvertOffers());
    // Only the last hero, whom going back from the first shows, is still locked.
    for (const ShootingCharacter& hero : Roster().characters)
        Preferences::SetInt(hero.key(), &hero == &Roster().characters.back());
    Tap("btnPlayersOnClick");
    Tap("btnPreviousCharacterOnClick");
    Watch("btnGetFreeCoinsOrTryThisCharacterOnClick");
    EXPECT_EQ(LockedHeroes(), 0);
    EXPECT_EQ(ChosenHero(), "CAPTAIN");
    EXPECT_TRUE(ShowsTheChoice());
}

// The saved count of 5 is already beyond the 3 that the offer asks for. It must be shown as 3/3,
// and one more watched advert must fill the offer and set the count back to 0.
TEST_F(Showroom, TheOfferIgnoresTheBackKeyAndNeverCountsPastItsNumber) {
    GoHome(Save().With("OfferAdsWatched", 5));
    SetOutForLevel();
    Tap("btnNextOnClick");
    UntilPopup("Offer");
    Look("offer_past_its_number");
    EXPECT_TRUE(Shows("3/3"));
    PressBack();
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), ElementsAre("Offer"));
    EXPECT_THAT(OpenMenus(), ElementsAre("UI_WeaponSelection"));
    Watch("OnGetOffer");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("OfferAdsWatched"), 0);
}

TEST_F(Showroom, QuickBrowsingEndsOnTheLastGunsStatsWithOneModelBuiltForEachGunSeen) {
    GoHome();
    Tap("btnGunsOnClick");
    for (const char* gun : {"DOUBLE DIP", "PIPSQUEAK", "TIGER TAIL"}) Tap("OnWeaponButtonClick", gun);
    Wait(1);
    const auto menu = Find<WeaponSelectionMenuController>();
    // TIGER TAIL, the last of the three tapped, looked up by its mesh.
    const ShootingWeapon& gun = *Armoury().GetWeaopn(WEAPONMESH::AK47);
    EXPECT_NEAR(menu->imgDamage->fill(), gun.damage, 0.011f);
    EXPECT_NEAR(menu->imgFireRate->fill(), gun.fireRate, 0.011f);
    EXPECT_EQ(menu->lblPower->text, std::to_string(gun.Power()));
    const Object& models = menu->weaponMeshEnabler->object();
    // Only the gun on show is active. With the inactive ones there are four: the gun the showroom
    // opened with and the three tapped, each built once and kept.
    EXPECT_EQ(models.GetAllInTree<Model>().size(), 1);
    EXPECT_EQ(models.GetAllInTree<Model>(Inactive::Include).size(), 4);
}

TEST_F(Showroom, HoldingTheGunWidensTheViewUntilItIsLetGo) {
    GoHome();
    Tap("btnGunsOnClick");
    Wait(1);
    const Camera& camera = *CanvasCameraManager::instance->UICamera->Get<Camera>();
    const Object& models = Find<WeaponSelectionMenuController>()->weaponMeshEnabler->object();
    const Ref<ui::Control> pad = FindNamed("Preview")->Get<ui::Control>();
    pad->Press({});
    Wait(0.52f);
    Snap("gun_held");
    EXPECT_EQ(camera.fieldOfView, 70);
    EXPECT_NE(models.localPosition(), Vec3());
    pad->Release(true);
    // Checked without a wait in between, so letting go must restore the view and the gun's place
    // at once and not glide back.
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_EQ(models.localPosition(), Vec3());
}

TEST_F(Showroom, PartyPiecesBringOutTheirPropsAndPutThemAway) {
    // Enough coins to buy all three heroes, as it is the purchase that sets off the party piece.
    GoHome(Save().With("TotalCoins", 200000));
    Tap("btnPlayersOnClick");
    const Object& models = Find<CharacterSelectionMenuController>()->characterEnabler->object();
    for (const auto& [hero, prop] :
         {std::pair("NINJA", "LeftProps"), {"TICK-TOCK", "LeftSmokeEffect"}, {"WILLIAM", "Bubble2"}}) {
        Tap("OnCharacterButtonClick", hero);
        Tap("btnNextOnClick");
        // The prop must be out 1.9 seconds after the purchase and put away again by 3.9 seconds.
        Wait(1.9f);
        Snap(fmt::format("party_{}", hero));
        EXPECT_TRUE(FindNamed(prop)) << hero;
        Wait(2);
        EXPECT_FALSE(FindNamed(prop)) << hero;
        // A male hero wears some of his gear as meshes of their own.
        const auto gear = std::ranges::count_if(models.GetAllInTree<SkinnedModel>(), [](const Ref<SkinnedModel>& mesh) {
            return mesh->object().name() != "Body";
        });
        // The skinned meshes count among the models, so taking away those not named Body leaves
        // the body and the gun. A prop that stayed behind would make it 3.
        EXPECT_EQ(std::ssize(models.GetAllInTree<Model>()) - gear, 2) << "the body and the gun of " << hero;
    }
}

TEST_F(Showroom, TheOfferComesOnceARunAndItsCountCarriesOver) {
    GoHome(Save().With("OfferAdsWatched", 1));
    SetOutForLevel();
    Tap("btnNextOnClick");
    UntilPopup("Offer");
    Look("offer");
    // The count starts at 1. The abandoned advert must not raise it, so the watched one makes it
    // 2/3 and the next fills the offer.
    Abandon("OnGetOffer");
    Watch("OnGetOffer");
    EXPECT_TRUE(Shows("2/3"));
    // Read while the popup is still open, since the last advert closes it.
    const std::string lastGun = Find<OfferPopupMenuController>()->weaponsToGive.back()->weaponGameName;
    Watch("OnGetOffer");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // The offer gave two guns and one hero, on top of the one of each owned from the start.
    EXPECT_EQ(LockedGuns(), hub().WeaponsCount() - 3);
    EXPECT_EQ(LockedHeroes(), hub().CharactersCount() - 2);
    EXPECT_EQ(hub().currentWeapon->weaponGameName, lastGun);
    EXPECT_EQ(Preferences::GetInt("OfferAdsWatched"), 0);

    // Back to the heroes and on to the guns once more: in the same run the offer must not return.
    Tap("btnBackOnClick");
    Tap("btnNextOnClick");
    Wait(1);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The kinds follow one another in a ring: hybrid, two characters, three weapons, hybrid. With one
// gun and two heroes locked, the saved hybrid lacks a gun, so the two characters are shown and
// three weapons are saved as next. With one of each locked no kind can be filled, so nothing opens
// and the saved kind stays.
TEST_F(Showroom, AnOfferThatCannotBeFilledGivesWayToTheNextKind) {
    const struct {
        const char* saved;
        int guns, heroes;
        std::optional<OfferType> shown;
        const char* next;
    } kCases[] = {{"Hybrid_1C_2W", 1, 2, OfferType::Characters_2, "Weapons_3"},
                  {"Characters_2", 3, 1, OfferType::Weapons_3, "Hybrid_1C_2W"},
                  {"Weapons_3", 2, 1, OfferType::Hybrid_1C_2W, "Characters_2"},
                  {"Weapons_3", 1, 1, std::nullopt, "Weapons_3"}};
    GoHome();
    for (const auto& each : kCases) {
        Preferences::SetText("OfferType", each.saved);
        // Locks the last few of the catalogue and frees the rest: with 3 guns to lock out of n,
        // those from index n - 3 on get a 1.
        for (int i = 0; i < hub().WeaponsCount(); ++i)
            Preferences::SetInt(Armoury().weapons[i].key(), i >= hub().WeaponsCount() - each.guns);
        for (int i = 0; i < hub().CharactersCount(); ++i)
            Preferences::SetInt(Roster().characters[i].key(), i >= hub().CharactersCount() - each.heroes);
        PopupsManager::DisplayPopup(PopupStates::Offer);
        Look(fmt::format("offer_{}_{}", each.guns, each.heroes));
        const auto offer = Find<OfferPopupMenuController>();
        EXPECT_EQ(offer ? std::optional(offer->offerType) : std::nullopt, each.shown);
        EXPECT_EQ(Preferences::GetText("OfferType"), each.next);
        // Closed so that the next case starts without a popup; in the last case none has opened.
        if (offer) Tap("CloseMenu");
    }
}

TEST_F(Showroom, AGiftLeadsOnToTheNextLevelOrToModeSelectionAfterTheVeryLast) {
    namespace LevelConstants = LevelSystem::LevelConstants;
    for (const bool isGun : {true, false}) {
        for (const bool isLast : {true, false}) {
            SCOPED_TRACE(fmt::format("gun {}, last {}", isGun, isLast));
            GoHome(Save().AtLevel(2, 12).With("IsAllLevelsUnlocked", 1));
            LevelConstants::SetCurrentMode(2);
            // Levels count from 0 here, so 11 is the twelfth. From 4 the gift must lead on to 5,
            // while after the twelfth the level stays where it is.
            LevelConstants::SetCurrentLevel(isLast ? 11 : 4);
            const MenuState& caller = OpenAfterGift(isGun);
            EXPECT_FALSE(CanTap("btnBackOnClick"));
            Tap(isGun ? "btnPlayOrGetOnClick" : "btnNextOnClick");
            EXPECT_THAT(OpenMenus(), ElementsAre(isLast ? "UI_ModeSelection" : "UI_LoadingScreen"));
            EXPECT_EQ(LevelConstants::GetCurrentLevel0Based(), isLast ? 11 : 5);
            EXPECT_EQ(caller, MenuState::None);
        }
    }
}

TEST_F(Showroom, AGiftBeforeARoofTopLevelLeadsToTheRoof) {
    for (const bool isGun : {true, false}) {
        SCOPED_TRACE(isGun ? "gun" : "hero");
        GoHome(Save().AtLevel(1, 11));
        LevelSystem::LevelConstants::SetCurrentMode(1);
        const auto& levels = LevelSystem::LevelConstants::GetCurrentMode()->levels;
        const auto roof = std::ranges::find(levels, LevelSystem::MODETYPE::ROOFTOP, &LevelSystem::Level::modeType);
        // One level before the first rooftop level, so that the step on from the gift lands on it.
        // The mode must contain such a level, and not as its first.
        LevelSystem::LevelConstants::SetCurrentLevel(static_cast<int>(roof - levels.begin()) - 1);
        OpenAfterGift(isGun);
        Tap(isGun ? "btnPlayOrGetOnClick" : "btnNextOnClick");
        game().WaitUntil([] { return bool(RunningMode()); }, "the level");
        EXPECT_EQ(RunningMode()->kind(), ModeKind::RoofTop);
    }
}

TEST_F(Showroom, BackingOutToTheLevelListEndsTheGiftFlow) {
    for (const bool isGun : {true, false}) {
        GoHome();
        const MenuState& caller = OpenAfterGift(isGun);
        // The gun showroom lies one step deeper, so backing out of it takes two presses. The first
        // must keep the gift's caller, and only leaving for the level list clears it.
        if (isGun) {
            PressBack();
            EXPECT_EQ(caller, MenuState::Story_Gift) << "NEXT and PLAY still lead to the next level";
        }
        PressBack();
        EXPECT_THAT(OpenMenus(), ElementsAre("UI_MissionSelection"));
        EXPECT_EQ(caller, MenuState::None);
    }
}

using HeroShop = ShopJourney;

TEST_F(HeroShop, CardsSellForCoinsOrAnAdvertAndSelectWhatIsOwned) {
    // JAMES costs 10000 and PIPSQUEAK the remaining 2000. MIA and SPRINKLER are beyond what is
    // left at their turn, so their cards ask for an advert.
    GoHome(Save().With("TotalCoins", 12000).WithAdvertOffers());
    Tap("Listener_WeaponHeroShopButton");
    Look("shop_heroes");
    Tap("Card JAMES");
    EXPECT_EQ(Coins(), 2000);
    Wait(1);
    Abandon("Card MIA");
    EXPECT_EQ(ChosenHero(), "JAMES");
    Watch("Card MIA");
    EXPECT_EQ(ChosenHero(), "MIA");
    // A card that is already owned only selects; the 2000 coins must still be there for PIPSQUEAK.
    Tap("Card JAMES");
    EXPECT_EQ(ChosenHero(), "JAMES");

    Tap("Listener_OpenWeaponMenuButton");
    Look("shop_guns");
    Tap("Card PIPSQUEAK");
    EXPECT_EQ(Coins(), 0);
    Wait(1);
    Watch("Card SPRINKLER");
    EXPECT_EQ(ChosenGun(), "SPRINKLER");
    EXPECT_EQ(Coins(), 0);

    Tap("Listener_OpenHeroMenuButton");
    Tap("Listener_OpenWeaponMenuButton");
    // Both pages keep their cards in one container. Turning back and forth must not add any, so
    // there is still one for each gun and hero.
    EXPECT_EQ(Find<WeaponHeroShopController>()->cardsContainer->childCount(),
              hub().WeaponsCount() + hub().CharactersCount());
    Tap("Listener_BackButton");
    PlayLevel();
    EXPECT_EQ(GunInHand(), "SPRINKLER");
    EXPECT_TRUE(IsPlayedAs(CharacterName::JAMES));
}

TEST_F(HeroShop, UnlockingEveryGunHidesThePreviewBehindItsPopup) {
    // Each counter is one advert short, 6 of 7 for guns and 5 of 6 for heroes, so a single advert
    // unlocks the lot.
    GoHome(Save()
               .WithAdvertOffers()
               .With("WatchedAdsForAllWeaponsUnlocking", 6)
               .With("WatchedAdsForAllCharactersUnlocking", 5));
    Tap("Listener_WeaponHeroShopButton");
    Watch("Listener_UnlockAllCharactersButton");
    EXPECT_EQ(LockedHeroes(), 0);
    Tap("Listener_OpenWeaponMenuButton");
    Watch("Listener_UnlockAllGunsButton");
    Look("all_guns");
    EXPECT_EQ(LockedGuns(), 0);
    EXPECT_TRUE(Shows("CONGRATULATIONS!"));
    const Object& previews = *Find<WeaponHeroShopController>()->_3DObjects;
    EXPECT_FALSE(previews.active());
    // The back key closes the popup alone: the previews return and the shop stays open.
    PressBack();
    EXPECT_TRUE(previews.active());
    EXPECT_THAT(OpenMenus(), ElementsAre("UI_WeaponHeroShop"));

    PopupsManager::DisplayPopup(PopupStates::UnlockEverything);
    Wait(1);
    // Every gun and hero is owned by now, yet that is not everything, so the popup must not
    // congratulate until the hub has unlocked the rest.
    EXPECT_FALSE(Shows("CONGRATULATIONS"));
    Tap("btnCloseOnClick");
    hub().UnlockEverything();
    PopupsManager::DisplayPopup(PopupStates::UnlockEverything);
    Look("everything");
    EXPECT_TRUE(Shows("CONGRATULATIONS"));
}

}  // namespace
}  // namespace zv::drive
