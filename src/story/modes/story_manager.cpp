/*
 * Steps a story level from its intro to the ending scene, with each step a coroutine picked by
 * RunStep(). Scene() builds the level and chooses between an intro and Setup(), and the intros all
 * lead to Setup() and then Ready(). While the tutorial has not been played, Ready() starts it and
 * stops there. The tutorial's end calls OnTutorialEnded(), which returns to Setup(), and this
 * second pass through Ready() starts the waves.
 */
#include "story/modes/story_manager.h"

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/player/player_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_manager.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "story/cutscenes/puppets.h"
#include "story/tutorial/tutorial_manager.h"

namespace zv::Vantor {
namespace {

using namespace VantorCutScenes;
using LevelSystem::ModeCode;
using StoryTutorial::TutorialConstants::IsStoryTutorialPlayed;
namespace LevelConstants = LevelSystem::LevelConstants;

/// The bubble episode's level of that number, counted from 1, is being played and has not been won yet.
bool IsNewBubbleLevel(int level) {
    // The unlocked level counts one lower than the level asked about: level 5 is new while the
    // latest unlocked is 4. Once that number moves on, replaying the level no longer counts as
    // new.
    return LevelConstants::GetCurrentMode()->modeCode == ModeCode::Mode1 &&
           LevelConstants::GetCurrentLevel() == level &&
           LevelConstants::GetCurrentModeLatestLevelUnlocked() == level - 1;
}

}  // namespace

void StoryManager::OnCreate() {
    // Switched off before Launch(), so the tutorial is not active when the first step begins.
    if (tutorialManager) tutorialManager->object().SetActive(false);
    instance = this;
    Launch();
}

Sequence StoryManager::RunStep(STORYSTATES target) {
    using enum STORYSTATES;
    switch (target) {
        case SCENE: return Scene();
        case INTROCUTSCENE: return IntroCutscene();
        case CHESTSTEALING: return StoryCutscene(CUTSCENESTATE::CHESTSTEALING);
        case KIDNAPING: return StoryCutscene(CUTSCENESTATE::KIDNAPING);
        case HELICOPTER: return Helicopter();
        case SETUP: return Setup();
        case READY: return Ready();
        case GAMEPLAY: return Gameplay();
        case SUMMARY: return Summary();
        case SAVEME: return SaveMe();
        case OFF: break;
    }
    return Idle();
}

bool StoryManager::IsSnowEpisode() const {
    return levelManager->currentEpisodeObj->modeCode == ModeCode::Mode2;
}

Sequence StoryManager::Scene() {
    co_await SpawnPlayerAndAnnounce();
    BuildLevel();
    if (DataHolder::instance) shouldShowCutScene = DataHolder::instance->shouldDisplayInstructionCutScene;
    // Comes after the DataHolder's choice so that it overrides it: a new kidnapping level shows
    // its scene even if cutscenes were declined. The chest level gets no such push and follows the
    // DataHolder.
    if (IsNewBubbleLevel(kKidnappingLevel)) shouldShowCutScene = true;
    prepareSetPieces();
    ApplyTutorialGate();
    co_await MergeInto("BUBBLE");
    DeleteCutscenes();
    doChangeState(shouldShowCutScene && !isTesting ? STORYSTATES::INTROCUTSCENE : STORYSTATES::SETUP);
}

Sequence StoryManager::IntroCutscene() {
    // The two story scenes take precedence over the ordinary intro and have states of their own.
    if (IsNewBubbleLevel(kChestLevel)) co_return doChangeState(STORYSTATES::CHESTSTEALING);
    if (IsNewBubbleLevel(kKidnappingLevel)) co_return doChangeState(STORYSTATES::KIDNAPING);

    const auto surroundings = IsSnowEpisode() ? CUTSCENEENVIROMENT::SNOW : CUTSCENEENVIROMENT::BUBBLE;
    cutSceneManager->setupCutscene(CUTSCENESTATE::STROY, surroundings, TakeCutSceneVariant());
    const Ref<Object> intro = cutSceneManager->generateSelectedCutscene();
    if (IsHelicopterCutscene(*intro)) {
        heliCutScene = intro;
        co_return doChangeState(STORYSTATES::HELICOPTER);
    }
    CastPuppet(*playerGenerator, *intro);
    co_await WatchCutscene(self());
    doChangeState(STORYSTATES::SETUP);
}

// The bubble surroundings can be fixed because both callers' levels passed IsNewBubbleLevel(),
// which demands Mode1.
Sequence StoryManager::StoryCutscene(CUTSCENESTATE story) {
    cutSceneManager->setupCutscene(story, CUTSCENEENVIROMENT::BUBBLE, 0);
    CastPuppet(*playerGenerator, *cutSceneManager->generateSelectedCutscene(), Casting::Story)
        ->SetTag("Gameplay/CutScenePlayer");
    co_await WatchCutscene(self());
    doChangeState(STORYSTATES::SETUP);
}

Sequence StoryManager::Helicopter() {
    co_await WatchHelicopter(self(), heliCutScene);
    doChangeState(STORYSTATES::SETUP);
}

Sequence StoryManager::Setup() {
    co_await EndOfFrame();
    // Asked again here because this step also runs after the tutorial, when the answer may have
    // changed. During the tutorial the HUD stays hidden until its first lesson shows it.
    if (ApplyTutorialGate()) ShowHudPanel(false);
    PrepareFight(1);
    PlacePlayer();
    co_await Seconds(0.1f);
    state = STORYSTATES::SETUP;
    doChangeState(STORYSTATES::READY);
}

Sequence StoryManager::Ready() {
    gameplaySoundManager->playGoSound();
    co_await Seconds(0.1f);
    playerManager->enablePlayer();
    // Read once, so that the start below and the early return further down act on the same answer.
    const bool isTutorial = !IsStoryTutorialPlayed();
    isTutorial ? BeginTutorial() : StartWavesAndClock();
    co_await Seconds(0.5f);
    coverScreen->SetActive(false);
    Destroy(heliCutScene);
    DeleteCutscenes();
    state = STORYSTATES::READY;
    // No move to GAMEPLAY: the tutorial now leads, and its end brings the level back to SETUP.
    if (isTutorial) co_return;
    co_await OfferPowerUp();
    // The clock and the waves have been running since before the offer, so the level may already
    // be in its summary. Going on to GAMEPLAY would pull it back out.
    if (!isInSummary()) doChangeState(STORYSTATES::GAMEPLAY);
}

void StoryManager::ShowResult() {
    // The snow episode and test runs take the common result instead of an ending scene.
    if (IsSnowEpisode() || isTesting) return LevelMode::ShowResult();

    const bool isWon = allEnemiesDead();
    // A lost level records its kills and headshots but a reward of 0.
    LevelConstants::SetMissionStats(noOfHeadShots, killsByPlayer, isWon ? getSelectedLevelReward() : 0, isWon);
    player()->SetActive(false);
    cutSceneManager->setupCutscene(isWon ? CUTSCENESTATE::CELEBRATION : CUTSCENESTATE::SADCELEBRATION,
                                   CUTSCENEENVIROMENT::BUBBLE);
    const Ref<Object> ending = cutSceneManager->generateSelectedCutscene();
    // A win needs nothing more here; a loss also gets music and the player's puppet.
    if (isWon) return;
    SoundManager::PlayInGameMusic();
    CastPuppet(*playerGenerator, *ending, Casting::Story);
}

}  // namespace zv::Vantor
