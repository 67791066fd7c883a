/*
 * Checks the testers' tools: the panels in the menus, the buttons on the HUD, and the console with
 * its log, stopwatch and frame rate. Most tests launch with the testing flag set, tap a control by
 * name and read the effect back from the game's own objects. One launches as a player does and
 * expects to find none of the tools. A second fixture holds its own Game, so that errors can be
 * logged on purpose, and follows how the first one pauses play until it is resumed.
 */
#include "combat/pickups/weapon_pickable.h"
#include "cover/level/cover_levels_necessities.h"
#include "devtools/log/log_viewer.h"
#include "devtools/testing/testing_environment.h"
#include "devtools/testing/testing_panels.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_block.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "journeys/shop_journey.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_controller.h"
#include "kit/health/character_health.h"
#include "shop/selection/selection_menu.h"

namespace zv::drive {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::LogViewer;
using VantorUI::MenuState;

class TestingMode : public ShopJourney {
protected:
    // Hides the base class's GoHome, which the player's test calls by its full name to start
    // without the tools.
    void GoHome(const Save& save = {}) {
        Launch({.world = {.testing = true}, .saved = save});
        Tap("btnCloseOnClick");
        Wait(1);
    }

    void Fight(const std::string& scene, int episode, int level) {
        Launch({.world = {.testing = true}, .scene = scene, .saved = Save().AtLevel(episode, level)});
        Wait(0.1f);
        // Has to be cleared once the scene is up but before the wait for the fight, so that the
        // cutscene does not come in between.
        hub().shouldDisplayInstructionCutScene = false;
        AwaitFight();
    }

    // Opens a menu without going through the buttons that lead to it. It has to start from the
    // home menu, whose controller is switched off so that the two menus are not up together.
    void Open(MenuState menu) {
        UntilMenu("UI_Home");
        Find<VantorUI::MenuController>()->object().SetActive(false);
        VantorUI::SceneAndMenuManager::OpenMenu(menu);
        Wait(1);
    }

    /// Opens the console, taps there and closes it again.
    void Command(const std::string& name) {
        // The same button opens and closes the console, so it must be closed when this is called.
        // Otherwise the first tap would hide the control that is tapped next.
        Tap("ToggleLogs");
        Tap(name);
        Tap("ToggleLogs");
    }

    static LogViewer& viewer() { return *Find<LogViewer>(); }
    static Object& player() { return *RunningMode()->player(); }
    static int Entries() { return viewer().logEntryContainer->childCount(); }
    static auto LivingEnemies() { return std::ranges::count(Enemies(), true, &FighterInfo::alive); }

    // Everyone with health on another side than the player's. The references turn false once their
    // objects are gone, so callers test them before they read the health.
    static std::vector<Ref<Kelvro::CharacterHealth>> Rivals() {
        std::vector<Ref<Kelvro::CharacterHealth>> rivals;
        for (const auto& actor : FindAll<Kelvro::Actor>()) {
            const auto health = actor->object().Get<Kelvro::CharacterHealth>();
            if (health && actor->Side != player().Get<Kelvro::Actor>()->Side) rivals.push_back(health);
        }
        return rivals;
    }
};

TEST_F(TestingMode, APlayerSeesNoneOfIt) {
    // The qualified call matters: the fixture's own GoHome would launch with the tools switched
    // on.
    ShopJourney::GoHome();
    EXPECT_FALSE(Find<LogViewer>());
    EXPECT_FALSE(Shows("FPS"));
    // Every screen that has a panel builds it, for players too, and must keep it hidden.
    for (const MenuState menu : {MenuState::UI_Settings, MenuState::UI_ModeSelection, MenuState::UI_WeaponSelection,
                                 MenuState::UI_CharacterSelection, MenuState::UI_MissionSelection}) {
        Open(menu);
        EXPECT_FALSE(FindNamed("TestingPanel")) << ToText(menu);
        Find<VantorUI::MenuController>()->object().SetActive(false);
        // Back to the home menu, which Open waits for at the start of the next pass.
        VantorUI::SceneAndMenuManager::OpenMenu(MenuState::UI_Home);
    }
    VantorUI::PopupsManager::DisplayPopup(VantorUI::PopupStates::Activity);
    Wait(1);
    EXPECT_FALSE(FindNamed("TestingPanel"));
    // The offer is the one popup that the back key leaves up.
    while (!OpenPopups().empty()) {
        const bool isOffer = VantorUI::PopupsManager::ActivePopup() == VantorUI::PopupStates::Offer;
        isOffer ? Tap("CloseMenu") : PressBack();
    }
    PlayLevel();
    EXPECT_FALSE(FindNamed("TestingPanel"));
}

TEST_F(TestingMode, SettingsChangeTheCoinsAndEraseTheSave) {
    GoHome(Save().With("TotalCoins", 250));
    Look("testing_home");
    Open(MenuState::UI_Settings);
    Look("testing_settings");
    Tap("add1000Coin");
    EXPECT_EQ(Coins(), 1250);
    // The second press finds the purse already empty and must leave it at 0.
    for (int press = 0; press < 2; ++press) {
        Tap("zeroCoin");
        EXPECT_EQ(Coins(), 0);
    }
    Tap("clearPref");
    EXPECT_FALSE(Preferences::Has("StoryTutorialPlayed"));
}

TEST_F(TestingMode, EveryModeOpens) {
    GoHome();
    Tap("Listener_ModesButton");
    Look("testing_modes");
    Tap("btnUnlockModesOnClick");
    EXPECT_FALSE(hub().levelInventory->multiplayerEpisode.IsLocked());
    Tap("btnModeOnClick", "2");
    UntilMenu("UI_MissionSelection");
    Look("testing_missions");
    // The sum depends on the save and on what was done before, so the gain is measured and not the
    // total.
    const int before = Coins();
    Tap("add1000Coin");
    EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(TestingMode, TheItemOnShowIsLockedAgain) {
    for (const auto& [menu, button] : {std::pair(MenuState::UI_WeaponSelection, "btnLockWeaponOnClick"),
                                       std::pair(MenuState::UI_CharacterSelection, "btnLockCharacterOnClick")}) {
        GoHome();
        Open(menu);
        // The offer does not come up each time, and while it is up it would be in the way of the
        // button below.
        if (Holds(Condition::Popup, "Offer")) Tap("CloseMenu");
        Look(button);
        const VantorUI::SelectionMenu& showroom = *Find<VantorUI::SelectionMenu>();
        // An item that was locked from the start would let the test pass without the button doing
        // anything.
        ASSERT_FALSE(showroom.shelf().at(showroom.shownIndex()).locked);
        Tap(button);
        EXPECT_TRUE(showroom.shelf().at(showroom.shownIndex()).locked);
        EXPECT_TRUE(showroom.unlockAllButton->active());
    }
}

TEST_F(TestingMode, BothPopupsStartTheChosenActivity) {
    using enum Activity::ActivityState;
    // The activity that is picked differs from the one on offer, so the scene shows that the pick
    // wins. With RoofTop on offer and Dragon picked, DRAGON must open, not BOSS.
    for (const auto& [offered, entry, scene] :
         {std::tuple(RoofTop, "Dragon", "DRAGON"), std::tuple(WeaponUnlock, "RoofTop", "BOSS")}) {
        GoHome();
        Activity::ActivitiesManager::instance->activitiesFlow = {CharacterUnlock, Dragon, WeaponUnlock, RoofTop,
                                                                 Dragon};
        Activity::ActivitiesManager::instance->lastPlayedActivity = offered;
        VantorUI::PopupsManager::DisplayPopup(VantorUI::PopupStates::Activity);
        // The kind of activity decides the popup: RoofTop can be played and brings up "Activity",
        // while WeaponUnlock brings up "Unlocked".
        UntilPopup(offered == RoofTop ? "Activity" : "Unlocked");
        Tap("Dropdown");
        Look(fmt::format("testing_popup_{}", entry));
        // Three matches the flow without its two unlocks: Dragon, RoofTop and Dragon again. As
        // Dragon is there twice, the tap below says which one it means.
        EXPECT_EQ(ControlsNamed("Choose").size(), 3);
        Tap(entry, "#0");
        Tap("btnStartActivtyTestingClick");
        UntilScene(scene);
    }
}

TEST_F(TestingMode, TheHudAndTheConsoleSteerAStoryLevel) {
    Fight("STORY", 1, 2);
    Look("testing_hud");
    // The level is shown counted from one, so index 2 reads "LVL: 3", while episode index 1 reads
    // "EP: 1".
    EXPECT_TRUE(Shows("EP: 1") && Shows("LVL: 3") && Shows("FPS = 60.00"));
    // Goes down to nothing and up again, so that both directions are tried.
    for (const int amount : {500, 0, 500}) {
        Tap("SetPalletsAmount", std::to_string(amount));
        EXPECT_NEAR(Vantor::PalletsSystem::PalletsConstants::GetCurrentPalletsCount(), amount, 2);
        // Setting the amount can leave something open that has to be closed before the next tap.
        if (CanTap("btnCloseOnClick")) Tap("btnCloseOnClick");
    }
    // The button is a toggle and the player starts out active, so the first tap hides and the
    // second shows.
    for (const bool shown : {false, true}) {
        Tap("btnDisableEnablePLayerOnClick");
        EXPECT_EQ(player().active(), shown);
    }
    // These belong to other modes.
    for (const char* name : {"EnableFire", "OnWin", "btnInputDisablerStateContorllerOnClick",
                             "btnSetPlayerFollowerVCamFollowLookaTargetsOnClick"}) {
        // Nothing is asserted here. The taps must only do no harm, and the fixture fails on any
        // error they log.
        Tap(name);
    }
    for (const char* name : {"MaxHealth", "Add10Sec", "Subtract10Sec", "GenerateWeaponPickUp"}) Command(name);
    const Vec3 pickup = FindAll<Pickables::WeaponPickable>().at(0)->object().position();
    // Projecting the offset on the player's forward direction gives the distance ahead: 5, give or
    // take half a unit. A pickup behind the player would come out negative.
    EXPECT_NEAR(Dot(pickup - player().position(), player().forward()), 5, 0.5f);

    // The next batch takes their place.
    const auto rivals = Rivals();
    ASSERT_FALSE(rivals.empty());
    Command("killAllEnemies");
    for (const auto& rival : rivals) EXPECT_TRUE(!rival || rival->Health <= 0);
}

TEST_F(TestingMode, TheHudSteersTheActivitiesAndTheTeamMatch) {
    for (const char* scene : {"BOSS", "FLAGPROTECTION", "MULTIPLAYER", "DRAGON"}) {
        SCOPED_TRACE(scene);
        Fight(scene, 1, 0);
        game().WaitUntil([] { return LivingEnemies() > 0 && CanTap("killEnemies"); }, "rivals");
        for (const bool shown : {false, true}) {
            Tap("btnDisableEnablePLayerOnClick");
            EXPECT_EQ(player().active(), shown);
        }
        const auto rivals = Rivals();
        ASSERT_FALSE(rivals.empty());
        Tap("killEnemies");
        for (const auto& rival : rivals) EXPECT_TRUE(!rival || rival->Health <= 0);
        // The dragon is its level's only rival.
        if (scene == std::string_view("DRAGON")) continue;
        Tap("killPlayer");
        EXPECT_FALSE(Player()->alive);
        // Lets what follows the player's death run, so that an error in it shows up under this
        // scene.
        Wait(4);
    }
}

TEST_F(TestingMode, TheStopwatchKeepsItsTimeAndTheFrameRateIsTrue) {
    Fight("Maze", 0, 1);
    Tap("timerToggleButton");
    Wait(1);
    EXPECT_TRUE(Shows("Timer End"));
    Tap("timerToggleButton");
    // The stopwatch has been stopped, so this second must not be added: it still has to read 1 and
    // a fraction, not 2.
    Wait(1);
    EXPECT_TRUE(Shows("Timer Start") && Shows("Timer : 1."));

    // At scale 0 no play time passes between frames, which a rate worked out by division has to
    // survive. The loop then checks that no infinite value lingers.
    Time::SetScale(0);
    Wait(0.2f);
    Time::SetScale(1);
    // Thirty frames of 1/25 second make 1.2 seconds, enough for the shown rate to settle at 25.
    for (int frame = 0; frame < 30; ++frame) {
        game().world().Step(1.0f / 25);
        ASSERT_TRUE(std::isfinite(Find<TestingEnviroment::FPSTest>()->fpsRate));
    }
    EXPECT_TRUE(Shows("FPS = 25.00"));

    Command("KillPlayer");
    EXPECT_FALSE(Player()->alive);
}

TEST_F(TestingMode, ACoverLevelObeysTheHudButNotTheConsole) {
    Fight("COVER", 2, 0);
    const auto& level = *DrumelCoverSystem::CoverLevelsNecessities::instance;
    // While the disabler is active the player has no control, so the test waits for it to go off.
    game().WaitUntil([&] { return CanTap("EnableFire") && !level.inputDisabler->active(); }, "control");
    Look("testing_cover");
    for (int press = 0; press < 2; ++press) {
        // Each press flips the camera, so the state before it tells the result: one that followed
        // loses its target, one that did not looks at the player again. Two presses cover both
        // ways.
        const bool followed = static_cast<bool>(level.vCam->follow);
        Tap("btnSetPlayerFollowerVCamFollowLookaTargetsOnClick");
        EXPECT_EQ(level.vCam->lookAt, followed ? nullptr : level.player);
    }
    Tap("EnableFire");
    EXPECT_TRUE(player().Get<Kelvro::ThirdPersonController>()->FireInput);
    // The button is a toggle as well, so this stops the fire before the next checks.
    Tap("EnableFire");

    // Both commands are tapped in the console and must change nothing here. The HUD's killEnemies
    // then does what the console's did not.
    Command("KillPlayer");
    Command("killAllEnemies");
    EXPECT_TRUE(Player()->alive);
    EXPECT_GT(LivingEnemies(), 0);
    Tap("killEnemies");
    EXPECT_EQ(LivingEnemies(), 0);

    // With the enemies gone the player moves on to the next cover. Without this pause the
    // condition below could hold before that has begun.
    Wait(3);
    game().WaitUntil([&] { return CanTap("killPlayer") && !level.inputDisabler->active(); }, "the next cover");
    Tap("killPlayer");
    EXPECT_FALSE(Player()->alive);
}

TEST_F(TestingMode, TheInputOfACoverLevelIsSwitchedOffAndOn) {
    Fight("COVER", 2, 0);
    const Ref<Object> disabler = DrumelCoverSystem::CoverLevelsNecessities::instance->inputDisabler;
    game().WaitUntil([&] { return CanTap("EnableFire") && !disabler->active(); }, "control");
    Tap("btnInputDisablerStateContorllerOnClick");
    EXPECT_TRUE(disabler->active());
    Snap("testing_cover_run");
    // The disabler keeps EnableFire out of reach but not its own button, or input could not be
    // switched on again.
    EXPECT_FALSE(CanTap("EnableFire"));
    Tap("btnInputDisablerStateContorllerOnClick");
    EXPECT_TRUE(CanTap("EnableFire"));
}

TEST_F(TestingMode, TheRunIsTunedAndCutShort) {
    Fight("FLAGCAPTURE", 0, 0);
    Look("testing_run");
    Tap("ToggleLogs");
    Tap("OnSetDifficulty");
    Tap("updateBulletSpeed");
    EXPECT_NEAR(player().Get<Kelvro::CharacterHealth>()->damagePercentage, 0.1f, 0.01f);
    EXPECT_NEAR(Testing::TestingManager::instance->bulletSpeed, 100, 5);
    Tap("ToggleLogs");

    const Vec3 before = player().position();
    Tap("OnWin");
    // The length of the offset is compared, so the jump may go in any direction as long as it
    // covers more than 30 units.
    EXPECT_GT(Length(player().position() - before), 30);
}

TEST_F(TestingMode, TheLogIsListedCopiedWrittenAndTrimmed) {
    GoHome();
    Tap("ToggleLogs");
    // Drops what was logged during the launch, so that the clipboard holds the one message below
    // and nothing else.
    Tap("ClearLog");
    Log::Warning("Low on <paint>");
    Tap("CopyToClipBoard");
    EXPECT_EQ(ClipboardText(), "Low on <paint>\n");
    EXPECT_THAT(viewer().logFilePath, ::testing::ContainsRegex("/Zavozoder log_[0-9]{8}_[0-9]{6}\\.txt$"));
    // The file adds what the clipboard leaves out: a date of ten characters, a time of eight, and
    // the type, each in brackets. Two blank lines close the entry.
    EXPECT_THAT(*ReadFile(viewer().logFilePath),
                ::testing::ContainsRegex("\n\\[[-0-9]{10} [:0-9]{8}\\] \\[Warning\\] Low on <paint>\n\n\n"));

    // Marked-up messages show their colour and weight, and a stray angle bracket stays as it is.
    Log::Info("{}", AdConstants::Colorize("Fetched", "green", true));
    // The list takes up a new message in the course of a frame, so one has to pass before it is
    // read.
    game().Step();
    const ui::Text& marked = *viewer().logEntryContainer->child(Entries() - 1)->Get<ui::Text>();
    EXPECT_EQ(marked.plainText(), "Fetched\n");
    EXPECT_TRUE(marked.block().letters.at(0).bold);
    EXPECT_TRUE(marked.block().letters.at(0).color);
    // New entries go to the end, so index 0 is still the warning.
    EXPECT_EQ(viewer().logEntryContainer->child(0)->Get<ui::Text>()->plainText(), "Low on <paint>\n");

    Tap("ClearLog");
    for (int i = 0; i < 1000; ++i) Log::Info("{}", i);
    game().Step();
    // Messages 0 to 999 are one more than the list keeps. The oldest falls out, which leaves 999
    // entries and makes "1" the first.
    EXPECT_EQ(Entries(), 999);
    EXPECT_EQ(viewer().logEntryContainer->child(0)->Get<ui::Text>()->text, "1\n");
}

TEST_F(TestingMode, ASceneWithItsManagersIsNotDirectAndDistancesAreLogged) {
    Fight("Maze", 0, 1);
    const Ref<Object> direct = NewObject("Direct");
    direct->Add<Testing::EnableIfDirect>();
    // Placed 7 units straight above the player, which is the distance the log must give.
    NewObject("Probe", {}, player().position() + kUp * 7.0f)->Add<Characters::ForTesting>();
    game().Step();
    // The managers are already there, so the object removes itself and the reference turns false.
    EXPECT_FALSE(direct);
    EXPECT_THAT(*ReadFile(viewer().logFilePath), HasSubstr("Distance to the player: 7.0"));
}

TEST_F(TestingMode, ALevelSceneOpenedDirectlyBringsUpTheManagersOnceAndNotAgain) {
    Fight("Maze", 0, 1);
    const auto once = [] {
        EXPECT_EQ(FindAll<DataHolder>().size(), 1u);
        EXPECT_EQ(FindAll<SoundManager>().size(), 1u);
        EXPECT_FALSE(FindNamed("EnableIfDirect"));
    };
    once();
    // The managers outlive the change of scene, so a second load that made its own would bring the
    // counts to 2.
    Scenes::Load("Maze");
    AwaitFight();
    once();
}

/// Errors are the subject here, so this plays without the fixture that fails on them.
class LoggedErrors : public ::testing::Test {
protected:
    // The member game is built before this body runs, although it is declared further down.
    LoggedErrors() { Until(game, Condition::Menu, "UI_Home"); }

    void Press(const std::string& name) {
        Until(game, Condition::Button, name);
        Tap(game, name);
        // One frame lets the effect of the tap arrive before the caller checks it.
        game.Step();
    }

    Game game{{.world = {.testing = true}, .saved = Save()}};
};

TEST_F(LoggedErrors, OnlyTheFirstErrorPausesAndOpensTheWindow) {
    LogViewer& viewer = *Find<LogViewer>();
    // Neither an assertion, an exception nor a warning counts as an error here, so play must still
    // run at full speed a second later.
    Log::Write(LogType::Assert, "An assertion");
    Log::Write(LogType::Exception, "An exception");
    Log::Warning("A warning");
    game.Wait(1);
    EXPECT_EQ(Time::scale(), 1);

    Press("AddBrakePoint");
    EXPECT_THAT(game.errors().back(), HasSubstr("currentMenu UI_Home"));
    EXPECT_TRUE(Holds(Condition::Text, "Time scale: 0"));
    game.Wait(1);
    // The picture is taken only when the variable names a folder, so ordinary runs write none.
    if (const char* folder = std::getenv("ZAVOZODER_SHOTS")) Shot(game, fmt::format("{}/testing_log.png", folder));
    Press("debugTag");
    EXPECT_THAT(game.errors().back(), HasSubstr("error: Console"));

    // Closes the window by hand. The next error comes while play is already paused and must not
    // open it again.
    Press("ToggleLogs");
    Press("AddBrakePoint");
    EXPECT_FALSE(viewer.logWindow->active());
    // The resume button is in the window, so it has to be opened first.
    Press("ToggleLogs");
    Press("resumeApp");
    EXPECT_EQ(Time::scale(), 1);
}

// The loading screen sets the speed of play back to 1, which must not end the pause.
TEST_F(LoggedErrors, TheErrorPauseHoldsThroughAChangeOfSceneUntilResumed) {
    Press("AddBrakePoint");
    VantorUI::SceneAndMenuManager::OpenSceneAfterLoadingScreen(VantorUI::GameScene::STORY);
    // The loading screen stays up through these five seconds, because the scene cannot open until
    // play is resumed.
    game.Wait(5);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(Holds(Condition::Menu, "UI_LoadingScreen"));
    Press("resumeApp");
    Until(game, Condition::Scene, "STORY");
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(LoggedErrors, AFileThatCannotBeWrittenIsReportedOnceAndTheListStaysShort) {
    LogViewer& viewer = *Find<LogViewer>();
    // The folder does not exist, so each attempt to write fails.
    viewer.logFilePath = DataPath("no such folder/log.txt");
    // With the limit set to the present count, each further message must push out an old one.
    viewer.maxEntries = viewer.logEntryContainer->childCount();
    for (int i = 0; i < 5; ++i) {
        Log::Info("Lost");
        game.Step();
    }
    // Five messages are lost but one error is reported. The report cannot be written either, so
    // reporting every failure would call forth the next.
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(viewer.logEntryContainer->childCount(), viewer.maxEntries);
    EXPECT_TRUE(viewer.isErrorPaused);
}

TEST_F(LoggedErrors, WithoutTheConsoleTheyOnlyReachTheFile) {
    LogViewer& viewer = *Find<LogViewer>();
    // With the console off an error must not pause play, as there would be no window to resume it
    // from.
    viewer.showConsole = false;
    Log::Error("Quietly");
    game.Wait(0.1f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(*ReadFile(viewer.logFilePath), HasSubstr("[Error] Quietly"));
}

}  // namespace
}  // namespace zv::drive
