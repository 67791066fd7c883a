/*
 * Walks the game's menus at three screen sizes and checks the layout of whatever is showing.
 * Inspect is the general check: it waits, takes a picture, then examines the visible texts and
 * controls. Toasts have their own checks, which share ExpectClearOfControls, because a strip laid
 * over a menu must leave its buttons free. The tests tap buttons by handler name and call Start or
 * Launch again whenever they need another save, so one test may go through several games in turn.
 */
#include "content/screens/menus/menu_screens.h"
#include "content/screens/team_screens.h"
#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "menus/front/small_menus.h"
#include "menus/menu_journey.h"
#include "menus/team/multiplayer_mode_menus_controller.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/toast.h"
#include "support/engine/temporary_folder.h"

namespace zv::drive {
namespace {

using Activity::ActivitiesManager;
using Activity::ActivityState;

/// A fingertip's width, whatever the screen's shape.
constexpr float kSmallestControlPixels = 48;

/// Visits every screen with all its offers showing. With `ZAVOZODER_SHOTS` set it leaves a picture of each.
class MenuLayout : public MenuJourney, public testing::WithParamInterface<Size> {
protected:
    // The simulated screen takes its size from the same parameter that IsOnScreen compares with;
    // were the two to differ, the checks would measure against the wrong edges.
    void Start(Save save) { LaunchAtHome(save.WithAdvertOffers(), {.world{.screenSize = GetParam()}}); }

    // The wait comes first because every rectangle is read at one moment, and a menu still moving
    // would be measured wherever it happened to be. The expectations do not stop the run, so one
    // call reports all the misfits of a screen.
    void Inspect(const std::string& name, float afterSeconds = 2.6f) {
        SCOPED_TRACE(name);
        Wait(afterSeconds);
        // The width alone tells the pictures of the shapes apart, as in home_1280 and home_1024.
        Snap(fmt::format("{}_{}", name, GetParam().x));
        for (const ui::TextInfo& text : ui::VisibleTexts()) {
            EXPECT_TRUE(!text.overflows && IsOnScreen(text.rect)) << text.text;
        }
        std::vector<ui::ControlInfo> controls = ui::VisibleControls();
        // Controls that a tap cannot work are dropped first, or they would count as overlaps
        // below. This also guarantees that handlers[0] exists for the failure messages.
        std::erase_if(controls,
                      [](const ui::ControlInfo& control) { return !control.reachable || control.handlers.empty(); });
        for (const ui::ControlInfo& control : controls) {
            EXPECT_TRUE(IsOnScreen(control.rect)) << control.handlers[0].name;
            EXPECT_GE(std::min(control.rect.size().x, control.rect.size().y), kSmallestControlPixels)
                << control.handlers[0].name;
            // The count includes the control itself, so 1 means that nothing else shares its area.
            // Two overlapping buttons count 2 each, and both are reported.
            EXPECT_EQ(
                std::ranges::count_if(
                    controls, [&](const auto& other) { return ui::HasArea(ui::Overlap(control.rect, other.rect)); }),
                1)
                << control.handlers[0].name;
        }
    }

    /// The toast that has just come up hides no control. Returns where it is.
    Rect InspectToast(const std::string& name) {
        SCOPED_TRACE(name);
        // Kept short, unlike the wait in Inspect, since the toast has to be measured while it is
        // still up.
        Wait(0.1f);
        const Ref<Toast> toast = Find<Toast>();
        // ASSERT macros need a function that returns void, so the failure is recorded by hand and
        // an empty rectangle goes back. The test then carries on.
        if (!toast) {
            ADD_FAILURE() << "no toast";
            return {};
        }
        Snap(fmt::format("{}_{}", name, GetParam().x));
        const Rect strip = toast->object().Get<ui::Frame>()->ScreenRect();
        ExpectClearOfControls(strip);
        return strip;
    }

    /// Follows the notice about the save for as long as it shows, while the screens under it change: every frame it is
    /// on the screen and hides no control. A full-screen advert or a cutscene that comes up over it is sat through, and
    /// the notice is told again whole after it.
    void FollowSaveNotice(const std::string& name, const std::string& notice) {
        SCOPED_TRACE(name);
        UntilText(notice);
        int frames = 0;
        // The limit is 3600 frames. The step sits in the loop's header so that the continue below
        // still moves the game on.
        for (int frame = 0; frame < 60 * 60; ++frame, game().Step()) {
            const Ref<Toast> toast = Find<Toast>();
            if (!toast || Find<HouseAdvertScreen>()) {
                // The count covers one unbroken showing. When the toast goes or an advert covers
                // it after more than 300 frames, the notice has been told and the loop ends. A
                // showing cut off at 120 frames is thrown away, and the next one has to last on
                // its own.
                if (frames > 5 * 60) break;
                frames = 0;
                continue;
            }
            ASSERT_EQ(toast->label->text, notice);
            // Takes a picture at the start of each showing and every 60 frames after. The number
            // in the name comes from the whole run, so a showing that begins at frame 600 starts
            // with 10.
            if (frames % 60 == 0) Snap(fmt::format("{}_{}_{}", name, GetParam().x, frame / 60));
            ExpectClearOfControls(toast->object().Get<ui::Frame>()->ScreenRect());
            // Without this stop a misplaced strip would fail again on each remaining frame.
            // HasFailure looks at the whole test so far, so an earlier failure also ends the
            // watch, after the first frame checked.
            if (HasFailure()) return Snap(fmt::format("{}_{}_failed_{}", name, GetParam().x, frame));
            ++frames;
        }
        // Fails when the frames ran out before any showing lasted long enough.
        EXPECT_GT(frames, 5 * 60);
    }

    // Passes over the same controls as Inspect does, so the strip may lie on one that cannot be
    // reached or has no handler.
    void ExpectClearOfControls(const Rect& strip) {
        EXPECT_TRUE(IsOnScreen(strip));
        for (const ui::ControlInfo& control : ui::VisibleControls()) {
            if (!control.reachable || control.handlers.empty()) continue;
            EXPECT_FALSE(ui::HasArea(ui::Overlap(strip, control.rect))) << control.handlers[0].name;
        }
    }

private:
    // The edges themselves are allowed: at 1280 by 720 a rectangle from (0, 0) to (1280, 720)
    // passes, and one that ends at 1281 does not.
    static bool IsOnScreen(const Rect& rect) {
        return rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= GetParam().x && rect.max.y <= GetParam().y;
    }
};

TEST_P(MenuLayout, FrontMenusFit) {
    Start(Save().AtLevel(1, 5));
    Inspect("home");
    Tap("btnDailyRewardOnClick");
    InspectToast("home_toast");
    // All three buttons belong to the home menu, hence the PressBack that ends each round.
    for (const auto& [button, name] :
         {std::pair{"btnSettingsOnClick", "settings"}, {"btnBackOnClick", "exit"}, {"btnRateUsOnClick", "rate"}}) {
        Tap(button);
        Inspect(name);
        PressBack();
    }
    for (const ActivityState activity : {ActivityState::Dragon, ActivityState::RoofTop, ActivityState::FlagCapture,
                                         ActivityState::WeaponUnlock, ActivityState::CharacterUnlock}) {
        // Has to be set before the tap, which opens the screen of the activity named here.
        ActivitiesManager::instance->lastPlayedActivity = activity;
        Tap("btnActivityOnClick");
        Inspect(std::string(ToText(activity)));
        PressBack();
    }
    Tap("btnStartOnClick");
    // With this save mode 2 answers with a toast and leaves the mode menu up, while mode 1, tapped
    // further down, opens the level selection.
    Tap("btnModeOnClick", "2");
    const Rect modesToast = InspectToast("modes_toast");
    // At 4:3 the whole strip fits in the middle, between the cards and the offer, rather than squeezed in aside.
    if (GetParam() == Size{1024, 768}) {
        EXPECT_NEAR(modesToast.centre().x, 512, 1);
    }
    Inspect("modes", 1);
    Tap("btnModeOnClick", "1");
    UntilMenu("UI_MissionSelection");
    Inspect("levels");
    // Three adverts complete this offer, so the same screen is then inspected with its levels
    // unlocked.
    Watch("btnUnlockAllLevelsOnClick", 3);
    Inspect("levels_unlocked");

    // The same button brings up a toast with the first save and the daily reward popup with this
    // one, so the popup needs a launch of its own.
    Start(Save().With("RewardToClaim", 0));
    Tap("btnDailyRewardOnClick");
    UntilPopup("DailyReward");
    Inspect("daily");
}

TEST_P(MenuLayout, LevelMenusFit) {
    Start(Save().AtLevel(0, 5).With("GiftFillPercent", 80.0f));
    Tap("Listener_PlayButton");
    UntilLevel();
    // The level is an empty scene with a bare controller and no buttons of play, so its handlers
    // are called directly.
    Find<VantorUI::GameControlsController>()->btnPauseOnClick();
    Inspect("pause");
    PressBack();
    Find<VantorUI::GameControlsController>()->btnSaveMeOnClick();
    Inspect("revive");
    PressBack();
    Lose();
    Inspect("defeat");
    Tap("btnRetryOnClick");
    UntilLevel();
    // A five-digit reward puts a longer number on the win screen than the default of 600 would.
    Win(12500);
    Inspect("win", 4);
    Tap("btnClaimOnClick");
    Inspect("arena_unlocked", 4);

    Start(Save());
    Tap("btnActivityOnClick");
    Tap("btnActionOnClick");
    UntilLevel();
    // Marked before Win, so that the result menu opens for a failed activity.
    ActivitiesManager::instance->isActivityFailed = true;
    Win();
    Inspect("summary");
}

// A damaged save is told of over the first screen, whether the home menu or a level, once the popup that opens over it
// first (the daily reward, the power-ups) has been read and closed, since the notice would hide its words.
TEST_P(MenuLayout, TheNoticeAboutTheSaveHidesNoControlWhileItShows) {
    constexpr char kNotice[] = "Your save was damaged and kept aside as save.db.damaged; a new game starts.";
    struct Case {
        const char* scene;
        const char* popup;
        std::vector<const char*> closers;
    };
    const Case cases[] = {{"", "DailyReward", {"btnClaimOnClick", "btnContinueOnClick"}},
                          {"STORY", "PowerUpsPopup", {"OnContinue"}}};
    // Each outlives the game that uses it.
    const TemporaryFolder folders[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& at = cases[i];
        // The file must be in the folder before the launch, because the game looks for its save
        // there as it starts.
        AppendToFile(folders[i].path() + "/save.db", "no save at all, but some words");
        Launch({.world{.screenSize = GetParam(), .dataDirectory = folders[i].path()}, .scene = at.scene});
        UntilPopup(at.popup);
        Wait(3);
        // Three seconds with the popup open and still no toast show that the notice is being held
        // back.
        EXPECT_FALSE(Find<Toast>()) << at.popup;
        // The daily reward takes two taps, to claim and then to continue, and the power-ups take
        // one. The notice is awaited after the last.
        for (const char* closer : at.closers) {
            Tap(closer);
            Wait(1);
        }
        FollowSaveNotice(*at.scene ? "notice_in_play" : "notice_at_home", kNotice);
        EXPECT_FALSE(Shows(kNotice));
    }
}

TEST_P(MenuLayout, TeamMenusFit) {
    Start(Save().AtLevel(2, 12));
    Tap("Listener_PlayButton");
    // The three menus follow one another without further taps, so the list has to keep the order
    // in which they come up.
    for (const char* menu : {"UI_MultiplayerCountdown", "UI_MultiplayerTeamScreen", "UI_MultiplayerMapLoadingScreen"}) {
        UntilMenu(menu);
        Inspect(menu);
    }
    UntilLevel();
    Find<VantorUI::MultiplayerModeMenusController>()->btnPauseOnClick();
    Inspect("team_pause");
    PressBack();
    EndTeamMatch(30, 21);
    Inspect("team_splash");
    // No tap lies between the two inspections: the splash gives way to the result by itself during
    // these eight seconds.
    Inspect("team_result", 8);
}

TEST_P(MenuLayout, ScreensOffTheUsualRoadFit) {
    Start(Save());
    const Ref<Object> privacy = content::BuildPrivacyPolicyMenu();
    // The controller is switched off before the menu is copied and shown, which leaves its layout
    // to be examined.
    privacy->Get<VantorUI::PrivacyPolicyMenuController>()->SetEnabled(false);
    // The home menu has to go, or its controls could be counted among those of the screen being
    // inspected.
    VantorUI::SceneAndMenuManager::DestroyMenu(VantorUI::MenuState::UI_Home);
    for (const auto& [screen, name] : {std::pair{privacy, "privacy"}, {content::BuildMapChoiceMenu(), "map_choice"}}) {
        const Ref<Object> copy = Instantiate(screen);
        copy->SetActive(true);
        Inspect(name);
        // Removed before the next round, so that the second screen is not measured on top of the
        // first.
        Destroy(copy);
    }

    Start(Save());
    // Switched on before the level starts, so that the win at the end is one made on trial.
    LevelSystem::LevelConstants::SetUnlockAllLevelsOnTrail(true);
    Tap("Listener_PlayButton");
    UntilLevel();
    content::BuildInstructionPanel(NewObject("Cutscene"))->SetActive(true);
    Inspect("instruction", 7.5f);
    Win();
    Inspect("trial_win", 4);
}

// The width becomes the last part of the test's name. GoogleTest needs these names to be unique,
// so a new shape must not repeat a width.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayout, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}),
                         [](const auto& test) { return std::to_string(test.param.x); });

}  // namespace
}  // namespace zv::drive
