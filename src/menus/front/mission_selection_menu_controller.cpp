/*
 * Builds a scrolling grid with one button per level of the current story episode, and starts the
 * pressed level or offers an advert for the first locked one. OnEnable settles the mode before
 * anything reads it, fills levels_ and paints the buttons; OnStart then scrolls to the player's
 * place. Painting goes from DrawGrid through Draw to DrawButton, by stretches of open or locked
 * levels. Progress lives in LevelConstants, not here, so the unlock handlers change it there first
 * and then call DrawGrid and ShowOffers to read it back.
 */
#include "menus/front/mission_selection_menu_controller.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/motion.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "menus/common/level_start.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

/// How much of the grid stays in view before the current level.
constexpr float kScrollLead = 0.02f;

// Counted from zero, like the indices of levels_.
int LatestLevel() {
    return LevelConstants::GetCurrentModeLatestLevelUnlocked();
}

// The index of the last level, not their number: a result of 9 means ten buttons, so loops over
// the grid include it.
int LastLevel() {
    return LevelConstants::GetCurrentMode()->MaxNoOfLevels0Based();
}

// A level is a boss level when its name holds none of the ordinary words. The match is
// case-sensitive and finds the word anywhere in the name, so a new kind of ordinary level needs
// its word added here or it is drawn as a boss. levelNo must be a valid index into the episode's
// levels.
bool IsBossLevel(int levelNo) {
    const std::string& name = LevelConstants::GetCurrentMode()->levels[levelNo].name;
    constexpr std::array kOrdinaryWords{"Bubble", "Cover", "Maze"};
    return std::ranges::none_of(kOrdinaryWords, [&](const char* word) { return name.find(word) != name.npos; });
}

/// Team matches have no level grid.
void ReturnToStoryMode() {
    DataHolder& hub = *DataHolder::instance;
    // The flag is cleared as it is read, so the mode that a popup's match was started from is
    // restored once. Later visits fall to the second branch, which acts only if a team match is
    // still the current mode.
    if (std::exchange(hub.isMultiplayerPlayedFromPopup, false)) {
        LevelConstants::SetCurrentMode(hub.modeMultiplayerPlayedFrom);
    } else if (LevelConstants::IsMultiplayerMode()) {
        LevelConstants::SetCurrentMode(hub.levelInventory->LastStoryEpisodePlayed());
    }
}

}  // namespace

// These two handlers serve the offers below the grid. The advert for a single level is not
// registered here; btnLevelOnClick sets its callbacks at the moment of the press.
void MissionSelectionMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockAllLevelsMissionSelectionMenu, HANDLER(self(), UnlockAllLevels));
    RewardReceivers::Register(AdsRewards::TryAnyLevelMissionSelectionMenu, HANDLER(self(), UnlockAllLevelsOnTrial));
}

// The order matters: the number of buttons, the offers and the episode title depend on the mode
// that ReturnToStoryMode settles, and DrawGrid indexes the buttons that BuildGrid has added.
void MissionSelectionMenuController::OnEnable() {
    ReturnToStoryMode();
    BuildGrid();
    Show(testingButtons, IsTestingMode());
    ShowOffers();
    Write(Coins, fmt::format("{:02}", GameConstants::GetTotalCoins()));
    lblEpisode->text = LevelConstants::GetCurrentMode()->episodeName;
    DrawGrid();
}

// Scrolls by the share of the episode reached, less a small lead. With latest level 10 and last
// level 40 the share is 0.25 and the grid goes to 0.23. At level 0 the lead would give -0.02,
// hence the floor of 0, and at the end it is dropped so that the grid scrolls fully. On trial the
// scroll position is left alone.
void MissionSelectionMenuController::OnStart() {
    if (LevelConstants::IsAllLevelsUnlockedOnTrail()) return;
    const float share = static_cast<float>(LatestLevel()) / LastLevel();
    ScrollRect->SetProgress(share >= 1 ? 1 : std::max(share - kScrollLead, 0.0f));
}

void MissionSelectionMenuController::BuildGrid() {
    constexpr float kEntranceStep = 0.03f;
    // The template itself stays hidden. A copy is switched on only after its handler and entrance
    // delay are set.
    tempButton->SetActive(false);
    for (int levelNo = 0; levelNo <= LastLevel(); ++levelNo) {
        const Ref<Object> button = Instantiate(tempButton, ScrollRect->content->object());
        button->SetName(fmt::format("{} {}", tempButton->name(), levelNo));
        button->Get<ui::Button>()->onClick.Wire(HANDLER(self(), btnLevelOnClick, levelNo));
        // The entrances run one after another: level 10 waits 0.3.
        button->Get<ui::Entrance>()->delay = levelNo * kEntranceStep;
        button->SetActive(true);
        levels_.push_back(button);
    }
}

void MissionSelectionMenuController::ShowOffers() {
    Write(AdsForLevelsUnlocking, LevelConstants::GetWatchedAdsForLevelsLabelText());
    // The offer also goes when the last level of this episode is open, since there is then nothing
    // left here for it to unlock.
    Show(ButtonUnlockAllLevels, !LevelConstants::ShouldDisableUnlockAllLevelsButton(true) &&
                                    !LevelConstants::GetCurrentMode()->IsLastLevelUnlocked());
    Show(ButtonTryAnyLevel, !LevelConstants::ShouldDisableTryAnyLevelButton(true));
}

// With latest level 4 and last level 9, the normal grid is 0 to 4 open and 5 to 9 locked. On trial
// the second stretch starts at 4 again on purpose of the mark: it repaints 4 as a plain open
// level, and 9, the end of that stretch, becomes the current one.
void MissionSelectionMenuController::DrawGrid() {
    Draw({0, LatestLevel()});
    if (LevelConstants::IsAllLevelsUnlockedOnTrail()) {
        Draw({LatestLevel(), LastLevel()});
    } else {
        Draw({LatestLevel() + 1, LastLevel(), true});
    }
}

// The end is capped at the last button, because the latest level may lie beyond the grid. With
// latest 10 and last 9, the open stretch paints 0 to 9 and marks none as current, as no button
// equals 10. A stretch that starts past its end paints nothing.
void MissionSelectionMenuController::Draw(Stretch stretch) {
    for (int levelNo = stretch.first; levelNo <= std::min(stretch.last, LastLevel()); ++levelNo) {
        DrawButton(levelNo, stretch);
    }
}

// Buttons are repainted in place after an unlock, so whatever depends on the state is set both
// ways here, not just switched on.
void MissionSelectionMenuController::DrawButton(int levelNo, Stretch stretch) {
    Object& button = *levels_[levelNo];
    const bool isLocked = stretch.isLocked;
    const bool isCurrent = !isLocked && levelNo == stretch.last;
    const bool isBoss = IsBossLevel(levelNo);
    button.Get<ui::Image>()->sprite = isCurrent  ? sprites.SelectedLevelBG
                                      : isLocked ? sprites.LockedLevelBG
                                                 : sprites.UnlockedLevelBG;
    button.Get<ui::Sway>()->SetEnabled(isCurrent);
    // The level to play next is the grid's main action, as the green button is of other screens.
    std::vector<std::string>& keys = button.Get<ui::Button>()->keys;
    // Clearing first takes the confirm key away from a button that was current in an earlier
    // painting; otherwise two buttons would answer to it.
    keys.clear();
    if (isCurrent) keys.emplace_back(Input::kConfirmKey);
    button.child(0)->child(0)->SetActive(isBoss && isLocked);

    Object& icon = *button.FindChild("Level")->child(0);
    icon.SetActive(isBoss);
    icon.Get<ui::Image>()->sprite = isLocked ? sprites.LockedBoss : sprites.UnLockedBoss;

    for (Object* star : button.FindChild("Stars")->children()) {
        star->Get<ui::Image>()->sprite = AreStarsLit(levelNo, stretch) ? sprites.UnLockedStar : sprites.LockedStar;
    }

    const Object& status = *button.FindChild("LockedOrNo");
    // The first level of the locked stretch shows the advert badge in place of the lock. It is the
    // same level, latest plus one, for which btnLevelOnClick requests an advert.
    const bool opensByAdvert = isLocked && levelNo == stretch.first;
    // Players see levels counted from one: index 0 reads "01". Boss levels show their icon instead
    // of the number.
    Write(status.child(0), fmt::format("{:02}", levelNo + 1));
    Show(status.child(0), !isLocked && !isBoss);
    Show(status.child(1), isLocked && !opensByAdvert);
    Show(status.child(2), opensByAdvert);
}

// With latest level 4 and last level 9 on trial, 0 to 3 are lit and 4 to 8 dark. Without a trial,
// 0 to 3 are lit and 5 to 8 dark. The end of a stretch is lit only when IsAllLevelsUnlocked says
// so, since being open does not mean it has been played.
bool MissionSelectionMenuController::AreStarsLit(int levelNo, Stretch stretch) {
    const bool isTrial = LevelConstants::IsAllLevelsUnlockedOnTrail();
    if (isTrial && levelNo < LatestLevel()) return true;
    if (levelNo == stretch.last) return LevelConstants::IsAllLevelsUnlocked();
    return !stretch.isLocked && !isTrial;
}

// With latest level 4, a press on 0 to 4 starts the level, 5 requests an advert, and 6 or above
// gets a sound and a message. On trial any level starts, and the loading screen's advert is then
// asked for even if one was watched here.
void MissionSelectionMenuController::btnLevelOnClick(int levelNo) {
    const bool isTrial = LevelConstants::IsAllLevelsUnlockedOnTrail();
    if (isTrial || levelNo <= LatestLevel()) {
        DataHolder::instance->shouldShowAdOnLoadingScreen = isTrial || shouldShowInterstitial_;
        StartMission(levelNo);
    } else if (levelNo == LatestLevel() + 1) {
        const Handler<> giveUp = HANDLER(self(), UnSubAllAdEvents);
        // The callbacks are in place before the request goes out. Both outcomes other than the
        // reward just remove them again.
        PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), UnlockNextLevel), giveUp, giveUp);
        DataHolder::RequestReward(AdsRewards::UnlockNextLevelMissionSelection, object());
    } else {
        SoundManager::playsound(LoadSound("denied"));
        PluginCallBackManager::doToast("THE LEVEL IS LOCKED", object());
    }
}

// Mode and level are stored before LevelStart::Start, which takes no arguments. When Commit
// refuses, neither is touched.
void MissionSelectionMenuController::StartMission(int levelNo) {
    if (!Commit()) return;
    Close();
    // The episode on show, which after a restart need not be the one played last.
    LevelConstants::SetCurrentMode(LevelConstants::GetCurrentMode());
    LevelConstants::SetCurrentLevel(levelNo);
    LevelStart::Start();
}

void MissionSelectionMenuController::btnBackOnClick() {
    if (!Commit()) return;
    Close();
    SceneAndMenuManager::OpenMenuAfterLoadingScreen(MenuState::UI_ModeSelection);
}

// Runs when the advert for the first locked level is rewarded. SkipLevel comes before the
// repainting, which reads the new latest level, and the callbacks go last so that they do not
// linger for another advert. Nothing here sets shouldShowInterstitial_ back to true.
void MissionSelectionMenuController::UnlockNextLevel() {
    shouldShowInterstitial_ = false;
    if (!DataHolder::ShouldShowAdsButtons()) LevelConstants::IncreaseLevelWonCountForAdsButtonDisplay();
    LevelConstants::SkipLevel();
    SoundManager::playsound(LoadSound("unlock"));
    DrawGrid();
    ShowOffers();
    UnSubAllAdEvents();
}

void MissionSelectionMenuController::UnSubAllAdEvents() {
    PluginCallBackManager::ClearRewardCallbacks();
}

// Runs for each rewarded advert of this offer. Until CountAdvert returns true, nothing is
// unlocked.
void MissionSelectionMenuController::UnlockAllLevels() {
    if (!CountAdvert(kAllLevelsGoal, AdsForLevelsUnlocking)) return;
    // The count serves every episode, and the next one starts from nothing.
    LevelConstants::SetWatchedAdsForAllLevelsUnlocking(0);
    LevelConstants::UnlockAllLevelsOfCurrentEpisode();
    ShowPopup(PopupStates::UnlockAllLevels);
    ShowOffers();
    DrawGrid();
}

// No adverts are counted here: a single reward starts the trial. The flag must be set before
// DrawGrid, which chooses its stretches by it.
void MissionSelectionMenuController::UnlockAllLevelsOnTrial() {
    LevelConstants::SetUnlockAllLevelsOnTrail(true);
    ShowPopup(PopupStates::UnlockAllLevels);
    ShowOffers();
    DrawGrid();
}

}  // namespace zv::VantorUI
