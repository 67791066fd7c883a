/*
 * Checks that Return works exactly one button on each screen of a table, and that the button then
 * does its job. A row says how to reach the screen, which handler should take the key and how to
 * tell that the work is done. Check takes a row through that order, then holds the key down for a
 * while to catch a second button being worked. Each row's way in starts with a launch, so no row
 * leans on what an earlier one left behind.
 */
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/ui/control.h"
#include "engine/ui/queries.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/advert_goal.h"
#include "foundation/settings/pallets_constants.h"
#include "menus/menu_journey.h"
#include "menus/team/multiplayer_mode_menus_controller.h"

// Return works the main green button of whatever screen is in front, as a tap on it would.
namespace zv::drive {
namespace {

using namespace VantorUI;
using testing::ElementsAre;
namespace Pallets = Vantor::PalletsSystem::PalletsConstants;

class MainAction : public MenuJourney {
protected:
    // How long the key stays down after the work is done or the time allowed for it has run out.
    static constexpr float kHeldSeconds = 1.5f;

    // One row of the table. Check calls done before every frame and once more after the key is
    // released, so it must cost little and stay true once the work is finished.
    struct Screen {
        const char* name;
        std::function<void()> reach;
        /// The handler of its green button.
        std::string button;
        /// What a tap on that button does.
        std::function<bool()> done;
        // The longest wait for done, in game seconds. Rows that open a level raise it to 30 to
        // leave time for loading.
        float seconds = 2;
    };

    /// The handlers of the controls that a press of Return would work now.
    static std::vector<std::string> ReturnTakers() {
        std::vector<std::string> takers;
        for (const ui::ControlInfo& info : ui::VisibleControls()) {
            const ui::Control& control = *info.control;
            // The test for cover is what proves the point for popups: a button on the menu beneath
            // may list Return among its keys too, but must not take it.
            if (!control.interactable || ui::IsCovered(control) || std::ranges::count(control.keys, "Return") == 0)
                continue;
            // A control without handlers goes by its own name, so that an unexpected taker can
            // still be told from the failure message.
            takers.push_back(info.handlers.empty() ? info.name : info.handlers.front().name);
        }
        return takers;
    }

    void Check(const Screen& screen) {
        // All the rows run inside one test, so this name is what tells a reader which screen
        // failed.
        SCOPED_TRACE(screen.name);
        screen.reach();
        // Reaching a screen may end while it is still coming up, so the takers are counted after
        // its button can be found.
        Until(game(), Condition::Button, screen.button);
        // Wants one taker and no more: an empty list, a second name or a different one fails. It
        // is read before the key goes down, while the screen is untouched.
        EXPECT_THAT(ReturnTakers(), ElementsAre(screen.button));
        // Held on past the button's work: one press must not also work the green button of the screen that it opens.
        Input::FeedKey("Return", true);
        // The key was fed once and no further press follows, so whatever happens in these frames
        // comes from a single press.
        for (float waited = 0; !screen.done() && waited < screen.seconds; waited += Game::kFrameSeconds) game().Step();
        Wait(kHeldSeconds);
        Input::FeedKey("Return", false);
        // The release gets a frame of its own, so that the key is up before the next row begins.
        game().Step();
        // Asked again after the hold, because the work may have been undone. In the daily reward
        // row a second button worked by the same press would close DailyRewardClaimed, and done
        // would turn false.
        EXPECT_TRUE(screen.done()) << Whereabouts();
    }

    // The field is written between the launch and the tap, since the tap opens the screen of the
    // activity it names.
    void OpenActivity(Activity::ActivityState activity) {
        LaunchAtHome();
        Activity::ActivitiesManager::instance->lastPlayedActivity = activity;
        Tap("btnActivityOnClick");
    }

    // The scene's name alone would also match a level whose result menu is still up, so no menu
    // may be open either.
    static bool InLevel(std::string_view scene) { return Scenes::activeName() == scene && OpenMenus().empty(); }
    /// A level's scene opened anew through the loading screen: the one ended is still active while its menu goes.
    static std::function<bool()> Reopened(std::string scene) {
        // The flag lives in the closure, hence mutable, and is set once the loading scene has been
        // seen. Before that, Maze may still be the level just ended. It must be polled on every
        // frame: a first call made after the reload would miss UIScene and never return true.
        return [scene, hasLeft = false]() mutable {
            hasLeft = hasLeft || Scenes::activeName() == "UIScene";
            return hasLeft && InLevel(scene);
        };
    }
};

TEST_F(MainAction, ReturnWorksTheGreenButtonOfEveryFrontScreenAndNothingBehindIt) {
    const Screen screens[] = {
        {"consent form", [this] { Launch({.adverts = Adverts::Manual}); }, "btnAcceptOnClick",
         [] { return Use<HouseAdverts>().mayPersonalise(); }},
        {"daily reward", [this] { Launch(); }, "btnClaimOnClick",
         [] { return Holds(Condition::Popup, "DailyRewardClaimed"); }},
        {"reward claimed",
         [this] {
             // Launch leaves the opening popups up, whereas LaunchAtHome would close the very one
             // that this row needs.
             Launch();
             Tap("btnClaimOnClick");
         },
         "btnContinueOnClick", [] { return OpenPopups().empty(); }},
        {"fresh paint", [this] { Launch({.saved = Save()}); }, "btnCloseOnClick",
         [] { return OpenPopups().empty() && Holds(Condition::Menu, "UI_Home"); }},
        {"free coins",
         [this] {
             LaunchAtHome();
             Tap("btnGetCoinsOnClick");
             UntilPopup("CoinsWon");
         },
         "btnCloseOnClick", [] { return OpenPopups().empty(); }},
        {"rate us", [this] { Launch({.saved = Save().With("HasUserRatedApp", 0).With("UserNoOfTimesGamePlayed", 1)}); },
         "btnRateUsOrThanksOnClick", [] { return OpenPopups().empty() && Holds(Condition::Menu, "UI_Home"); }},
        {"home", [this] { LaunchAtHome(); }, "Listener_PlayButton", [] { return InLevel("Maze"); }, 30},
        {"levels",
         [this] {
             // The save counts levels from 0 and Place from 1, so level 2 here is expected as (0,
             // 3).
             LaunchAtHome(Save().AtLevel(0, 2));
             Tap("btnStartOnClick");
             Tap("btnModeOnClick", "0");
             UntilMenu("UI_MissionSelection");
             Wait(1);
         },
         "btnLevelOnClick", [] { return InLevel("Maze") && Place() == std::pair(0, 3); }, 30},
        {"leaving already",
         [this] {
             // Going back from the home menu brings up the question about leaving. Answering no
             // must leave UI_Home as the sole open menu.
             LaunchAtHome();
             PressBack();
         },
         "btnNoOnClick", [] { return OpenMenus() == std::vector<std::string>{"UI_Home"}; }},
        {"activity", [this] { OpenActivity(Activity::ActivityState::Dragon); }, "btnActionOnClick",
         [] { return InLevel("DRAGON"); }, 30},
        {"unlocked hero", [this] { OpenActivity(Activity::ActivityState::CharacterUnlock); }, "btnActionOnClick",
         [] { return Preferences::GetText("LastSelectedCharacter") == "CHARACTER_LISA"; }},
        {"levels unlocked",
         [this] {
             // The offers have to be in the save, or there would be no button to watch the three
             // adverts on.
             LaunchAtHome(Save().WithAdvertOffers());
             Tap("btnSettingsOnClick");
             Watch("btnUnlockAllLevelsOnClick", 3);
         },
         "btnCloseOnClick", [] { return OpenPopups().empty(); }},
        {"gun showroom",
         [this] {
             LaunchAtHome(Save().With("TotalCoins", 13000));
             Tap("btnGunsOnClick");
             Tap("OnWeaponButtonClick", "BUMBLEBEE");
         },
         "btnPlayOrGetOnClick", [] { return Holds(Condition::Menu, "UI_WeaponUnlocked"); }},
        {"new gun",
         [this] {
             // Buys the gun as the row above does, but by tapping, to reach the menu that the
             // purchase opens.
             LaunchAtHome(Save().With("TotalCoins", 13000));
             Tap("btnGunsOnClick");
             Tap("OnWeaponButtonClick", "BUMBLEBEE");
             Tap("btnPlayOrGetOnClick");
         },
         "btnTouchOnClick", [] { return !Holds(Condition::Menu, "UI_WeaponUnlocked"); }},
        {"hero showroom",
         [this] {
             // The price is not named: any fall of the balance below 13000 counts as the hero
             // having been bought.
             LaunchAtHome(Save().With("TotalCoins", 13000));
             Tap("btnPlayersOnClick");
             Tap("btnNextCharacterOnClick");
         },
         "btnNextOnClick", [] { return Saved("TotalCoins") < 13000; }},
        {"power-ups", [this] { Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1)}); }, "OnContinue",
         [] { return OpenPopups().empty() && ModeStep() == "GAMEPLAY"; }},
        {"out of pallets over the power-ups",
         [this] {
             Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1)});
             // The pallets can be set once the hub exists, and must be at 0 before the popups
             // open. BuyPallets then comes up over the power-ups, and Return must work its button
             // and not OnContinue beneath.
             game().WaitUntil([] { return !!DataHolder::instance; }, "the hub");
             Pallets::SetCurrentPalletsCount(0);
             UntilPopup("PowerUpsPopup");
             UntilPopup("BuyPallets");
         },
         "OnBuyPallets", [] { return Pallets::GetCurrentPalletsCount() > 0; }, 10},
        {"paused",
         [this] {
             LaunchInLevel(Save());
             Find<GameControlsController>()->btnPauseOnClick();
         },
         "btnResumeOnClick", [] { return OpenMenus().empty() && Time::scale() == 1; }},
        {"every gun unlocked",
         [this] {
             LaunchInLevel(Save().WithAdvertOffers());
             // One short of the goal, so that the single advert watched below completes it.
             kAllWeaponsGoal.SetWatched(kAllWeaponsGoal.Max() - 1);
             Find<GameControlsController>()->btnPauseOnClick();
             Watch("btnUnlockAllWeaponsOnClick");
         },
         "btnGetItOnClick", [] { return OpenPopups().empty() && Holds(Condition::Menu, "Story_Pause"); }},
        {"level won",
         [this] {
             // Level 2 of the save is level 3 to Place, so claiming the win should lead to (0, 4).
             // Reopened makes sure that the scene was loaded anew and is not the one just won.
             LaunchInLevel(Save().AtLevel(0, 2));
             Win(600);
         },
         "btnClaimOnClick", [reopened = Reopened("Maze")] { return reopened() && Place() == std::pair(0, 4); }, 30},
        {"activity won",
         [this] {
             OpenActivity(Activity::ActivityState::Dragon);
             Tap("btnActionOnClick");
             // Win looks up the controller that the level's scene creates, so the scene has to be
             // open first.
             game().WaitUntil([] { return InLevel("DRAGON"); }, "the activity");
             Win(600);
         },
         "btnRetryOnClick", [] { return Holds(Condition::Menu, "UI_Home"); }, 30},
        {"level failed",
         [this] {
             LaunchInLevel(Save());
             Lose();
         },
         "btnRetryOnClick", Reopened("Maze"), 30},
        {"mystery gift",
         [this] {
             LaunchInLevel(Save());
             // The gift menu is opened outright, with no win needed before it.
             SceneAndMenuManager::OpenMenu(MenuState::Story_Gift);
         },
         "OnClaimGift", [] { return Holds(Condition::Menu, "UI_WeaponUnlocked"); }, 10},
        {"match paused",
         [this] {
             // Mode 2 leads into the team match, whose scene holds its own controller, so the
             // pause is asked of that one.
             LaunchInLevel(Save().AtLevel(2, 12));
             Find<MultiplayerModeMenusController>()->btnPauseOnClick();
         },
         "btnResumeOnClick", [] { return OpenMenus().empty() && Time::scale() == 1; }},
        {"match over",
         [this] {
             LaunchInLevel(Save().AtLevel(2, 12));
             // The green side's score comes first, so green wins here by 30 to 12.
             EndTeamMatch(30, 12);
         },
         "btnRematchOnClick", [] { return Holds(Condition::Text, "TEAM WITH 31 KILLS WINS"); }, 30},
    };
    // A failed expectation does not end the loop, so the screens after it are still checked.
    for (const Screen& screen : screens) Check(screen);
}

}  // namespace
}  // namespace zv::drive
