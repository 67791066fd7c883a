/*
 * Takes the maze scene through its states, each a sequence that can ask for the next with
 * `doChangeState`. SCENE brings in the player and the level, SETUP prepares the fight, and READY
 * starts either the hunt or the tutorial. When the tutorial ends, the mode goes back to SETUP
 * while the `MazeSpawner` builds the real maze. `isHunting_` then tells later spawns that the
 * player is to carry the guides.
 */
#include "modes/maze/maze_manager.h"

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/looks/player_starting_direction_setter.h"
#include "combat/player/player_manager.h"
#include "foundation/campaign/level.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/settings/tutorial_constants.h"
#include "modes/maze/maze_spawner.h"
#include "story/level/level_controller.h"
#include "story/tutorial/tutorial_manager.h"

namespace zv::Maze {
namespace {

constexpr int kFirstBatch = 1;
constexpr Vec3 kHintOffset{0, 0, 0.5f};

/// Lays a flat piece face up on the player.
void Attach(Object& piece, Object& player, Vec3 offset, Vec3 scale) {
    // The parent comes first, since the pose and scale that follow are relative to the player.
    piece.SetParent(player);
    piece.SetLocalPose(offset, Euler(90, 0, 0));
    piece.SetLocalScale(scale);
}

}  // namespace

void MazeManager::OnCreate() {
    instance = this;
    tutorialManager->object().SetActive(false);
    if (DataHolder::instance) DataHolder::instance->mazeLevelCurrentNPCNumber = 0;
    Launch();
}

Sequence MazeManager::RunStep(MAZESTATES target) {
    switch (target) {
        case MAZESTATES::SCENE: return Scene();
        case MAZESTATES::INTROCUTSCENE: return Intro();
        case MAZESTATES::SETUP: return Setup();
        case MAZESTATES::READY: return Ready();
        case MAZESTATES::GAMEPLAY: return Gameplay();
        case MAZESTATES::SUMMARY: return Summary();
        default: return Idle();
    }
}

Sequence MazeManager::Scene() {
    co_await SpawnPlayerAndAnnounce();
    BuildLevel();
    shouldShowCutScene = DataHolder::instance->shouldDisplayInstructionCutScene;
    prepareSetPieces();
    ApplyTutorialGate();
    co_await MergeInto("MazeEnv");
    DeleteCutscenes();
    doChangeState(shouldShowCutScene && !isTesting ? MAZESTATES::INTROCUTSCENE : MAZESTATES::SETUP);
}

// Mazes have no intro.
Sequence MazeManager::Intro() {
    // Nothing is awaited here, so the `co_return` below is what makes this a sequence.
    doChangeState(MAZESTATES::SETUP);
    co_return;
}

Sequence MazeManager::Setup() {
    co_await EndOfFrame();
    if (ApplyTutorialGate()) ShowHudPanel(false);
    PrepareFight(kFirstBatch);
    playerManager->setupPlayer({}, levelController->playerAI->object().rotation());
    co_await Seconds(0.1f);
    state = MAZESTATES::SETUP;
    doChangeState(MAZESTATES::READY);
}

Sequence MazeManager::Ready() {
    gameplaySoundManager->playGoSound();
    co_await Seconds(0.1f);
    playerManager->enablePlayer();
    // Read once, so that the start chosen here and the early end below agree even if the tutorial
    // finishes during the waits.
    const bool isTutorialPlayed = StoryTutorial::TutorialConstants::IsStoryTutorialPlayed();
    map->SetActive(isTutorialPlayed);
    isTutorialPlayed ? StartHunt() : BeginTutorial();

    co_await Seconds(0.7f);
    coverScreen->SetActive(false);
    DeleteCutscenes();
    state = MAZESTATES::READY;
    if (!isTutorialPlayed) co_return;
    co_await OfferPowerUp();
    // The fight may have ended while the offer was open, and the summary must not be pulled back
    // into play.
    if (!isInSummary()) doChangeState(MAZESTATES::GAMEPLAY);
}

void MazeManager::StartHunt() {
    // Until this is set `OnPlayerSpawned` gives nothing, so the player spawned in `Scene` gets the
    // guides once, from the call below.
    isHunting_ = true;
    StartWavesAndClock();
    GiveGuides(*player());
    if (const auto setter = gameplayCamera->Get<Characters::PlayerStartingDirectionSetter>()) setter->SetEnabled(true);
}

// Copies, so that a trial character who takes the player's place can have them too.
void MazeManager::GiveGuides(Object& player) {
    Attach(*Instantiate(hint), player, kHintOffset, Vec3(1));
    Attach(*Instantiate(playerMapIndicator), player, currentLevel->playerMapIndicatorPostion,
           currentLevel->playerMapIndicatorScale);
}

void MazeManager::OnPlayerSpawned(Object& player) {
    if (isHunting_) GiveGuides(player);
}

void MazeManager::BeforeEnemySpawn(int markerIndex) {
    if (const Ref<MazeSpawner> maze = Find<MazeSpawner>()) maze->CheckEnemyPositionWithPlayer(markerIndex);
}

void MazeManager::OnTutorialEnded() {
    // Both sequences run side by side: `Setup` waits for one frame end and a tenth of a second,
    // the maze for two frame ends before it is built.
    doChangeState(MAZESTATES::SETUP);
    if (const Ref<MazeSpawner> maze = Find<MazeSpawner>()) maze->StartSequence(maze->GenerateLevelMaze());
}

}  // namespace zv::Maze
