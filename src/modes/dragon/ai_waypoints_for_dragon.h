#pragma once

#include "cover/level/cover_guests.h"
#include "kit/actors/ai_base.h"
#include "kit/health/death_set_pieces.h"

namespace zv {
class Animator;
}

namespace zv::DragonMode {

class AttackIndicatorController;
class DragonFire;
class DragonSounds;

/// One stop of the dragon's route. Times are seconds.
struct WaypointForDragon {
    Vec3 Position;
    /// A stop with no pause is passed through.
    float Pause = 0;
    /// It leaves when `Pause` is over, and not only when it has fired its rounds or been hurt enough.
    bool shouldConsiderPause = false;
    bool doFire = false;
    /// Between two rounds.
    float delayBeforeFiring = 0;
    /// The unannounced round with which it comes up counts too.
    int roundsToFire = 0;
    float roundTime = 0;
    /// Otherwise it aims at the player.
    bool useCustomLookAtPosition = false;
    Vec3 lookAtPosition;
};

/// The dragon's mind: it travels hidden from stop to stop, and at each turns to the player, warns and breathes fire.
/// Moving on also sends the player to the next cover.
class AIWaypointsForDragon : public Behaviour<AIWaypointsForDragon, Kelvro::AIBase>,
                             public Kelvro::DragonFlight,
                             public DrumelCoverSystem::DragonBoss {
public:
    std::vector<WaypointForDragon> Waypoints;
    /// Rounds that have ended at this stop.
    int roundsFired = 0;
    bool stopDragonFire = false;

    void StartMovement() override;
    void Ground() override;
    /// The player has been burnt: it stops firing and celebrates.
    void Gloat();
    void OnPlayerRevived() override;
    void AddParticlesCollicionPlane(Ref<Object> plane) override;

    /// Hidden, it comes up and fires one round; else it turns and begins its announced rounds.
    void SetLookAtPlayer() override;
    void StartFireAfterDelay();
    /// One round of the stop's length, or of that many seconds.
    void FireAndDontStartAgain();
    void FireAndDontStartAgain(float waitBeforeStopingFire);
    void StopFireAndDontStartAgain();
    void SetAttackIndicatorOn();
    void SetAttackIndicatorOff();
    void SetConditionsForMovement();
    void PlayEarthQuakeSound();

    bool ShouldStopFire() const { return stopDragonFire || !MayFire(); }
    /// An empty stop while there is no route.
    WaypointForDragon GetCurrentWaypoint() const;
    Vec3 GetCurrentWaypointLookAtPosition() const { return GetCurrentWaypoint().lookAtPosition; }
    int waypoint() const { return waypoint_; }
    void ToStartPatroling() { toldToStartPatroling_ = true; }
    void ToMoveToNextPoint();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool HasWaypoint() const { return waypoint_ >= 0 && waypoint_ < std::ssize(Waypoints); }
    void Turn();
    void TakeNearestStop();
    void WaitAtStop();
    void Arrive();
    void BeginMove();

    bool MayFire() const;
    void Announce();
    void CallOffFire();
    void DisableDragonWaypoints() { SetEnabled(false); }
    Sequence StartFire();
    void FireOnce(float seconds);
    void OpenRound();
    void Play(std::string animation);

    Ref<Animator> animator;
    Ref<DragonSounds> dragonSounds;
    Ref<AttackIndicatorController> attackIndicator;
    Ref<DragonFire> drgonFire;
    /// The animator's switch that was turned on last.
    std::string lastAnimationPlayed;

    int waypoint_ = 0;
    bool isWaiting_ = false;
    float waitTime_ = 0;
    bool forceTake_ = true;
    bool toldToStartPatroling_ = false;

    bool shouldMove = false;
    Vec3 startPosition;
    bool shouldLookAtPlayer = false;
    Quat targetRotation;
    /// How far the move or the turn has got.
    float lerpTime = 0;

    /// The wait for the announced rounds, and then the rounds; the round outside them; the bow after a win.
    SequenceId cycle_{};
    /// The end of the dive that a move starts with.
    SequenceId dive_{};
    SequenceId singleRound_{};
    SequenceId retirement_{};
};

/// The route of one dragon level.
struct DragonLevel {
    int levelNo = 0;
    Ref<AIWaypointsForDragon> dragonWaypoint;
};

struct DragonEpisode {
    std::vector<DragonLevel> dragonLevels;
};

/// On the dragon: gives it the running level's route when it is shown, or the first route if that level has none.
class DragonLevelManager : public Behaviour<DragonLevelManager> {
public:
    /// Only the first counts.
    std::vector<DragonEpisode> dragonEpisodes;

    /// The dragon's entrance calls this when it is over.
    void EnableDragonWaypoints();

private:
    void OnEnable() override;
};

}  // namespace zv::DragonMode
