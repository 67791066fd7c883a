/*
 * Provides test aids for a running game: shortcuts on the save, a frame-rate label, a stopwatch,
 * level read-outs and a distance log. The level buttons look up the running mode's player at each
 * press, so they hold no reference that a change of level could leave stale.
 */
#include "devtools/testing/testing_environment.h"

#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "kit/control/third_person_controller.h"
#include "kit/health/character_health.h"
#include "modes/flag_capture/player_movement.h"

namespace zv::TestingEnviroment {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

/// Empty unless one of those modes is running and has a player.
template <class Part, class... Kinds>
Ref<Part> OnPlayerOf(Kinds... kinds) {
    // A player that lacks the part gives an empty result as well, so callers need only one test.
    const Ref<Object> player = IsRunning(kinds...) ? RunningMode()->player() : nullptr;
    return player ? player->Get<Part>() : nullptr;
}

/// 0 for an episode outside the story.
int CurrentEpisodeIndex() {
    const std::vector<LevelSystem::Episode>& episodes = DataHolder::instance->levelInventory->storyEpisodes;
    for (int i = 0; i < std::ssize(episodes); ++i) {
        // Episodes are matched by address, not by content, so the list has to be taken by
        // reference. A copy of it would never match.
        if (&episodes[i] == LevelConstants::GetCurrentMode()) return i;
    }
    return 0;
}

}  // namespace

void CommonTests::clearPref() const {
    Preferences::DeleteAll();
}

void CommonTests::add1000Coin() const {
    GameConstants::AddCoins(1000);
}

void CommonTests::zeroCoin() const {
    GameConstants::AddCoins(-GameConstants::GetTotalCoins());
}

void FPSController::OnCreate() {
    if (!World::current().settings().testing) return Destroy(object());
    FPS->SetActive(true);
    KeepAcrossScenes(object());
}

void FPSTest::OnStart() {
    txt_ = object().Get<ui::Text>();
    timeleft_ = updateInterval;
}

void FPSTest::OnUpdate() {
    // While game time stands still the countdown would not move, yet the paused frames would go on
    // piling up in the mean.
    if (Time::delta() <= 0) return;
    timeleft_ -= Time::delta();
    // Real time is used here, so slow motion does not distort the rate. Only the interval between
    // two updates of the label stretches with the time scale.
    accum_ += 1 / Time::realDelta();
    ++frames_;
    if (timeleft_ > 0) return;

    // This is the mean of the frames' rates, not frames over time: frames of 0.01 s and 0.04 s
    // give (100 + 25) / 2 = 62.5. The count is at least 1, having just been raised.
    fpsRate = std::exchange(accum_, 0) / static_cast<float>(std::exchange(frames_, 0));
    txt_->text = fmt::format("FPS = {:.2f}", fpsRate);
    timeleft_ = updateInterval;
}

// Only the label is reset. A running watch writes its time back at its next update.
void StopWatch::OnEnable() {
    ShowAction();
    timerTxt->text = "Timer :00:00 ";
}

void StopWatch::timerToggleButton() {
    istimerStart = !istimerStart;
    if (istimerStart) levelStartTime = Time::now();
    ShowAction();
}

// The HUD is switched off and on by every pause, through which the watch keeps running.
void StopWatch::ShowAction() const {
    startEndTxt->text = istimerStart ? "Timer End" : "Timer Start";
}

void StopWatch::OnUpdate() {
    if (!istimerStart) return;
    // Taken from the start time and not summed up, so frames missed while the HUD was off still
    // count: started at 12.5, it shows 7.50 at 20.
    totalSession = Time::now() - levelStartTime;
    finalTime = fmt::format("{:.2f}", totalSession);
    timerTxt->text = "Timer : " + finalTime;
}

// The labels are written only on enabling, so a change of level while they are showing appears the
// next time.
void LevelsInfoSetter::OnEnable() {
    if (lblEpisode) lblEpisode->text = fmt::format("EP: {}", CurrentEpisodeIndex());
    if (lblLevel) lblLevel->text = fmt::format("LVL: {}", LevelConstants::GetCurrentLevel());
}

void LevelsInfoSetter::EnableFire() const {
    if (const auto controller = OnPlayerOf<Kelvro::ThirdPersonController>(ModeKind::Cover, ModeKind::FlagCapture)) {
        controller->FireInput = !controller->FireInput;
    }
}

void LevelsInfoSetter::OnSetDifficulty(float damagePercentage) const {
    if (const auto health = OnPlayerOf<Kelvro::CharacterHealth>(ModeKind::FlagCapture)) {
        health->damagePercentage = damagePercentage;
    }
}

void LevelsInfoSetter::OnWin() const {
    if (const auto runner = OnPlayerOf<Activity::FlagCapture::PlayerMovement>(ModeKind::FlagCapture)) {
        runner->SetPlayerPosToLastPointOfPath();
    }
}

}  // namespace zv::TestingEnviroment

namespace zv::Characters {

// The search is made once, so a player that appears later is not picked up. With no player,
// nothing is logged.
void ForTesting::OnStart() {
    if (const auto controller = Find<Kelvro::ThirdPersonController>()) player = controller->object();
}

void ForTesting::OnUpdate() {
    if (player) Log::Info("Distance to the player: {:.2f}", Length(player->position() - object().position()));
}

}  // namespace zv::Characters
