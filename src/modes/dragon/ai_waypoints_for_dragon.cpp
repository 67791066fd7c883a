/*
 * Flies the dragon round its stops and times its fire. OnUpdate is the clock: it advances a leg,
 * waits at a stop or starts the next leg, while delayed calls and one coroutine handle the dive,
 * the rise, the warning and the rounds. A leg runs through BeginMove, SetConditionsForMovement,
 * Arrive and SetLookAtPlayer. The animator's "hide" switch is shared state: while it is on,
 * FireOnce and StartMovement do nothing. Moves and turns share lerpTime, and each resets it on
 * starting. DragonLevelManager supplies the route.
 */
#include "modes/dragon/ai_waypoints_for_dragon.h"

#include "cover/level/cover_levels_necessities.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "foundation/campaign/level_manager.h"
#include "modes/dragon/dragon_parts.h"
#include "story/level/level_mode.h"

namespace zv::DragonMode {
namespace {

/// Of a whole leg, however long, each second.
constexpr float kMoveRate = 0.3f;
constexpr float kTurnRate = 0.1f;
// A turn starts above this angle, and ends below it with a snap to the target.
constexpr float kFacingDegrees = 10;
constexpr float kArrivalDistance = 0.65f;

// Seconds.
constexpr float kShortestPause = 1 / 60.0f;
constexpr float kDiveTime = 1;
constexpr float kLurkTime = 1;
constexpr float kRiseTime = 1.7f;
constexpr float kWarningTime = 3;
constexpr float kLingerTime = 0.5f;
constexpr float kGloatTime = 1.2f;
constexpr float kTremors[] = {2, 4};

// Without a running mode this is the world's origin.
Vec3 PlayerPosition() {
    return RunningMode() ? RunningMode()->playerPosition() : Vec3(0);
}

}  // namespace

void AIWaypointsForDragon::OnCreate() {
    animator = object().Get<Animator>();
    dragonSounds = object().Get<DragonSounds>();
    attackIndicator = object().Get<AttackIndicatorController>();
    drgonFire = object().Get<DragonFire>();
}

// Puts back the switch that OnDisable turned off. A round that was cut short does not resume at
// once but gets a full new warning.
void AIWaypointsForDragon::OnEnable() {
    if (!lastAnimationPlayed.empty()) animator->SetBool(lastAnimationPlayed, true);
    if (lastAnimationPlayed == "fire") Announce();
}

void AIWaypointsForDragon::OnDisable() {
    // The scene may be going, and its parts with it.
    if (!animator || !attackIndicator || !drgonFire) return;
    CallOffFire();
    drgonFire->StopFire();
    animator->SetBool(lastAnimationPlayed, false);
    animator->SetBool("isWon", true);
}

// A leg takes 1 / 0.3, or about 3.3 seconds, whatever its length, unless the arrival distance ends
// it sooner. While the dragon waits, the steps below WaitAtStop are not reached, so whatever sends
// it on must also clear isWaiting_, as ToMoveToNextPoint does.
void AIWaypointsForDragon::OnUpdate() {
    if (Waypoints.empty()) return;
    if (!HasWaypoint()) TakeNearestStop();
    if (shouldMove) {
        lerpTime += Time::delta() * kMoveRate;
        object().SetPosition(Lerp(startPosition, GetCurrentWaypoint().Position, lerpTime));
        // A finished leg must end: the dive at the first stop goes nowhere, and a leg left running would carry the
        // dragon to its next stop in one frame as soon as that is chosen.
        shouldMove = lerpTime < 1;
    }
    if (shouldLookAtPlayer) Turn();
    if (isWaiting_) return WaitAtStop();

    // A forced move stands even when the dragon is already at its stop: so at its first stop it dives as it arrives,
    // and comes up again there with one round.
    bool mustMove = std::exchange(forceTake_, false);
    // A copy, because ToMoveToNextPoint changes which stop is current.
    const WaypointForDragon stop = GetCurrentWaypoint();
    if (Distance(object().position(), stop.Position) < kArrivalDistance) {
        // On a route of one stop the dragon must arrive even without a pause, as the next stop
        // would be the same one again.
        const bool passesThrough = Waypoints.size() > 1 && stop.Pause <= kShortestPause;
        passesThrough ? ToMoveToNextPoint() : Arrive();
        mustMove |= passesThrough;
    }
    // The exchange comes first so that the request is cleared even when mustMove is set. The other
    // way round, it would be skipped and start the same move again later.
    if (std::exchange(toldToStartPatroling_, false) || mustMove) BeginMove();
}

// DragonLevelManager replaces Waypoints without touching waypoint_, so the index may lie beyond a
// shorter new route. Hence the check before each use.
WaypointForDragon AIWaypointsForDragon::GetCurrentWaypoint() const {
    return HasWaypoint() ? Waypoints[waypoint_] : WaypointForDragon{};
}

// Needs a route that is not empty. Of two stops equally near, the earlier wins.
void AIWaypointsForDragon::TakeNearestStop() {
    const auto nearest = std::ranges::min_element(
        Waypoints, {}, [&](const WaypointForDragon& stop) { return Distance(stop.Position, object().position()); });
    waypoint_ = static_cast<int>(nearest - Waypoints.begin());
    isWaiting_ = false;
    forceTake_ = true;
}

// Chooses the stop but starts nothing: the caller must also set forceTake_ or
// toldToStartPatroling_, or begin the move itself. With three stops, 2 is followed by 0.
void AIWaypointsForDragon::ToMoveToNextPoint() {
    waypoint_ = Waypoints.empty() ? 0 : (waypoint_ + 1) % static_cast<int>(Waypoints.size());
    isWaiting_ = false;
}

// Lurking, rising and firing at the stop all count towards its Pause. Leaving this way does not
// call RequestRun, unlike StartMovement.
void AIWaypointsForDragon::WaitAtStop() {
    if (!GetCurrentWaypoint().shouldConsiderPause) return;
    waitTime_ += Time::delta();
    if (waitTime_ < GetCurrentWaypoint().Pause) return;
    waitTime_ = 0;
    forceTake_ = true;
    ToMoveToNextPoint();
}

void AIWaypointsForDragon::Arrive() {
    isWaiting_ = true;
    shouldMove = false;
    roundsFired = 0;
    // Keeps the heading alone, so a tilt left from aiming up or down at the player is gone.
    object().SetPose(GetCurrentWaypoint().Position, Euler(0, Yaw(object().forward()), 0));
    // The dragon may have left again before the lurk ends: a Pause of 0.5 is over in half the
    // time. The check keeps it from coming up between stops.
    CallAfter(kLurkTime, [this] {
        if (isWaiting_) SetLookAtPlayer();
    });
}

void AIWaypointsForDragon::BeginMove() {
    Play("hide");
    // Neither the last leg nor a turn may go on: they would fling it about with their share of `lerpTime`.
    shouldMove = shouldLookAtPlayer = false;
    startPosition = object().position();
    // A dive that is still going would set this leg off early, and later throw it back to its start.
    Stop(dive_);
    // The position stays put for this second, while the dragon goes into hiding.
    dive_ = CallAfter(kDiveTime, &AIWaypointsForDragon::SetConditionsForMovement);
}

void AIWaypointsForDragon::SetConditionsForMovement() {
    shouldMove = true;
    lerpTime = 0;
}

// Leaves the stop early, and sends the player on as well. A route of one stop offers nowhere to
// go, so the call is ignored.
void AIWaypointsForDragon::StartMovement() {
    // Balls that are still in the air when it dives must not send it, and the player, a second stop further.
    if (Waypoints.size() < 2 || toldToStartPatroling_ || animator->GetBool("hide")) return;
    animator->SetBool("isHurt", false);
    stopDragonFire = true;
    CallOffFire();
    // CallOffFire has just cancelled the timer that would have ended a single round, so the flames
    // must be put out here. The extra count in roundsFired does not matter, as Arrive resets it.
    StopFireAndDontStartAgain();
    PlayEarthQuakeSound();
    // With the one above, tremors come at 0, 2 and 4 seconds, which about spans a dive of 1 and a
    // leg of 3.3.
    for (const float delay : kTremors) CallAfter(delay, &AIWaypointsForDragon::PlayEarthQuakeSound);
    ToMoveToNextPoint();
    ToStartPatroling();
    const auto level = DrumelCoverSystem::CoverLevelsNecessities::instance;
    if (level) level->RequestRun();
}

void AIWaypointsForDragon::PlayEarthQuakeSound() {
    dragonSounds->PlayEarthQuakeSound();
}

// The aim is taken once, so a player who moves during the turn is not followed. A hidden dragon
// turns at once, since nobody sees it; a visible one turns gradually if it is more than 10 degrees
// off.
void AIWaypointsForDragon::SetLookAtPlayer() {
    const WaypointForDragon stop = GetCurrentWaypoint();
    const Vec3 aim = stop.useCustomLookAtPosition ? stop.lookAtPosition : PlayerPosition();
    targetRotation = LookRotation(aim - object().position());
    if (animator->GetBool("hide")) {
        object().SetRotation(targetRotation);
        animator->SetBool("hide", false);
        stopDragonFire = true;
        // singleRound_ first holds this wait and later the round's end, so one Stop cancels
        // either.
        if (stop.doFire) singleRound_ = CallAfter(kRiseTime, [this] { FireAndDontStartAgain(); });
    } else if (Angle(object().rotation(), targetRotation) > kFacingDegrees) {
        shouldLookAtPlayer = true;
        lerpTime = 0;
    } else {
        object().SetRotation(targetRotation);
        Announce();
    }
}

// The share grows and is applied to what is left of the angle, so the turn speeds up. At 60 frames
// a second, 90 degrees shrink to under 10 in about 0.9 seconds.
void AIWaypointsForDragon::Turn() {
    lerpTime += Time::delta() * kTurnRate;
    object().SetRotation(Slerp(object().rotation(), targetRotation, lerpTime));
    if (Angle(object().rotation(), targetRotation) >= kFacingDegrees) return;
    object().SetRotation(targetRotation);
    shouldLookAtPlayer = false;
    Announce();
}

bool AIWaypointsForDragon::MayFire() const {
    return drgonFire->isDragonAlive;
}

// Replaces a warning or a run of rounds already under way, so a repeated call starts the three
// seconds afresh instead of adding a second run.
void AIWaypointsForDragon::Announce() {
    SetAttackIndicatorOn();
    Stop(cycle_);
    cycle_ = CallAfter(kWarningTime, &AIWaypointsForDragon::StartFireAfterDelay);
}

void AIWaypointsForDragon::CallOffFire() {
    Stop(cycle_);
    Stop(singleRound_);
    SetAttackIndicatorOff();
}

void AIWaypointsForDragon::StartFireAfterDelay() {
    stopDragonFire = false;
    Stop(cycle_);
    cycle_ = StartSequence(StartFire());
}

// Conditions can change during each wait, so they are tested again after it. The stop is copied
// for the same reason: the route may move on meanwhile.
Sequence AIWaypointsForDragon::StartFire() {
    const WaypointForDragon stop = GetCurrentWaypoint();
    while (!ShouldStopFire() && stop.doFire) {
        SetAttackIndicatorOff();
        OpenRound();
        co_await Seconds(stop.roundTime);
        if (ShouldStopFire()) break;
        StopFireAndDontStartAgain();
        // With roundsToFire 3 and the round fired on coming up already counted, two announced
        // rounds follow before it leaves.
        if (roundsFired >= stop.roundsToFire) {
            co_await Seconds(kLingerTime);
            co_return StartMovement();
        }
        // The warning is part of the delay: a delayBeforeFiring of 5 gives 2 seconds of quiet and
        // 3 with the sign.
        co_await Seconds(stop.delayBeforeFiring - kWarningTime);
        if (ShouldStopFire()) break;
        SetAttackIndicatorOn();
        co_await Seconds(kWarningTime);
    }
    // Also reached at a stop without fire, where Announce has lit the sign for nothing.
    SetAttackIndicatorOff();
}

void AIWaypointsForDragon::FireAndDontStartAgain() {
    // A player who got here first has been given a warning, which must stand until its own round.
    if (!IsRunning(cycle_)) SetAttackIndicatorOff();
    FireOnce(GetCurrentWaypoint().roundTime);
}

void AIWaypointsForDragon::FireAndDontStartAgain(float waitBeforeStopingFire) {
    animator->SetBool("isHurt", false);
    FireOnce(waitBeforeStopingFire);
}

// The check for "hide" matters because the dragon may have dived since the round was scheduled.
// OpenRound must come before the new timer is stored, or it would cancel that timer and the flames
// would not end.
void AIWaypointsForDragon::FireOnce(float seconds) {
    if (!MayFire() || animator->GetBool("hide")) return;
    OpenRound();
    singleRound_ = CallAfter(seconds, &AIWaypointsForDragon::StopFireAndDontStartAgain);
}

void AIWaypointsForDragon::OpenRound() {
    // An earlier round's end would otherwise cut this one short.
    Stop(singleRound_);
    dragonSounds->PlayFireSound();
    Play("fire");
    drgonFire->StartFire();
}

// Does nothing once firing is forbidden; the flames are then cleared by OnDisable.
void AIWaypointsForDragon::StopFireAndDontStartAgain() {
    if (!MayFire()) return;
    ++roundsFired;
    animator->SetBool("fire", false);
    drgonFire->StopFire();
}

// Remembers the switch so that OnDisable can turn it off and OnEnable on again.
void AIWaypointsForDragon::Play(std::string animation) {
    lastAnimationPlayed = std::move(animation);
    animator->SetBool(lastAnimationPlayed, true);
}

void AIWaypointsForDragon::SetAttackIndicatorOn() {
    if (MayFire()) attackIndicator->TurnOnIndicator();
}

void AIWaypointsForDragon::SetAttackIndicatorOff() {
    attackIndicator->TurnOffIndicator();
}

void AIWaypointsForDragon::Ground() {
    // Also keeps EnableDragonWaypoints from waking it again.
    drgonFire->isDragonAlive = false;
    SetEnabled(false);
}

void AIWaypointsForDragon::Gloat() {
    drgonFire->isDragonAlive = false;
    animator->SetBool("isWon", true);
    retirement_ = CallAfter(kGloatTime, &AIWaypointsForDragon::DisableDragonWaypoints);
}

// The pending retirement must go first, or it would switch the revived dragon off. Firing is
// allowed before enabling, because OnEnable may announce a round and the sign needs that
// permission.
void AIWaypointsForDragon::OnPlayerRevived() {
    Stop(retirement_);
    SetEnabled(false);
    drgonFire->isDragonAlive = true;
    SetEnabled(true);
    // Last, because disabling turns "isWon" on and enabling may turn "fire" on.
    for (const char* animation : {"isWon", "fire", "isHurt"}) animator->SetBool(animation, false);
}

// Planes come before the dragon has first been shown.
void AIWaypointsForDragon::AddParticlesCollicionPlane(Ref<Object> plane) {
    // Looked up afresh, since drgonFire is not set until OnCreate.
    object().Get<DragonFire>()->AddParticlesCollicionPlane(plane);
}

// Without a running mode it looks for level 0. The dragon is placed at the first stop, so its
// first leg is a dive and rise on the spot.
void DragonLevelManager::OnEnable() {
    if (dragonEpisodes.empty() || dragonEpisodes.front().dragonLevels.empty()) return;
    const std::vector<DragonLevel>& levels = dragonEpisodes.front().dragonLevels;
    const Ref<Vantor::LevelMode> mode = Vantor::LevelMode::Running();
    const auto found =
        std::ranges::find(levels, mode ? mode->levelManager->currentLevelNumber : 0, &DragonLevel::levelNo);
    const std::vector<WaypointForDragon>& route =
        (found == levels.end() ? levels.front() : *found).dragonWaypoint->Waypoints;
    object().Get<AIWaypointsForDragon>()->Waypoints = route;
    if (route.empty()) return;
    object().SetPosition(route.front().Position);
    object().LookAt(PlayerPosition());
}

void DragonLevelManager::EnableDragonWaypoints() {
    if (object().Get<DragonFire>()->isDragonAlive) object().Get<AIWaypointsForDragon>()->SetEnabled(true);
}

}  // namespace zv::DragonMode
