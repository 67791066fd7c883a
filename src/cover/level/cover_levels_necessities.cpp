#include "cover/level/cover_levels_necessities.h"

#include "cover/level/cover_manager.h"
#include "cover/level/npc_manager_for_cover_levels.h"
#include "cover/player/ai_waypoints_for_player.h"
#include "kit/actors/actor.h"
#include "kit/actors/alerts.h"

namespace zv::DrumelCoverSystem {
namespace {

constexpr int kTransitionTailMilliseconds = 100;
constexpr float kAlertRange = 30;

}  // namespace

// A cleared batch may be reported more than once (by its timer, its set piece and a revive). Only the first report
// finds no batch alive, because every run calls up the next one.
void CoverLevelsNecessities::RequestRun() {
    const Ref<CoverManager> mode = CoverManager::instance;
    if (!mode || !inputDisabler || mode->allEnemiesDead() || mode->batches()->IsBatchAlive()) return;
    if (inputDisabler->active()) {
        hasPendingRun_ = true;
        return;
    }

    AIWaypointsForPlayer& route = *player->Get<AIWaypointsForPlayer>();
    if (mode->isDragonMode || route.HasFightAhead()) return inputDisabler->SetActive(true);
    if (mode->isInSummary() && !player->Get<Kelvro::Actor>()->IsAlive()) return;
    mode->batches()->GenerateReinforcements();
    route.SetEnemiesFireOn();
    mode->ShowControls(true);
}

void CoverLevelsNecessities::StartPendingRun() {
    if (std::exchange(hasPendingRun_, false)) RequestRun();
}

void CoverLevelsNecessities::SetCameraForNextWaypoint() {
    StartTask(EndTransition());
}

Sequence CoverLevelsNecessities::EndTransition() {
    co_await Milliseconds(kTransitionTailMilliseconds);
    isShowingLastNPCOfBatchDeathTransition = false;
    RequestRun();
}

void CoverLevelsNecessities::AlertToPlayer() const {
    if (player) Kelvro::Alerts::Broadcast(player->position(), kAlertRange, true, player->Get<Kelvro::Actor>(), true);
}

}  // namespace zv::DrumelCoverSystem
