#pragma once

#include "kit/actors/actor.h"
#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

/// What a brain has learnt of a threat, and how.
struct ThreatReport {
    /// May be nobody, for a noise of unknown cause.
    Ref<Actor> actor;
    Vec3 position;
    Ref<Cover> cover;
    /// Level time.
    float time = Time::sinceSceneLoad();
    bool isVisible = false;
    bool isHeard = false;
    /// The threat really was at the position; otherwise that is a guess.
    bool isActual = false;
    bool isVisibleByFriends = false;

    /// Of an actor in plain view.
    static ThreatReport Sighting(Actor& actor);
};

/// The base of every brain: it remembers one threat and tells the character's parts when that changes.
class BaseBrain : public AIBase, public IThreatHolder {
public:
    /// Empty until the character has first been active.
    Ref<Actor> actor() const { return actor_; }
    Vec3 StartingLocation() const { return startingPosition_; }
    bool IsInDanger() const { return danger_ > 0; }

    Ref<Actor> Threat() const override { return known_.actor; }
    bool HasLiveThreat() const { return known_.actor && known_.actor->IsAlive(); }
    Ref<Actor> ForgottenThreat() const { return forgottenThreat_; }
    Vec3 LastKnownThreatPosition() const { return known_.position; }
    float LastSeenThreatTime() const { return known_.time; }
    float ThreatAge() const { return Time::sinceSceneLoad() - known_.time; }
    Ref<Cover> ThreatCover() const;
    bool CanSeeTheThreat() const { return known_.isVisible && HasLiveThreat(); }
    bool IsActualThreatPosition() const { return known_.isActual && known_.actor; }
    bool HasSeenTheEnemy() const { return hasSeenTheEnemy_ && known_.actor; }
    bool HasHeardTheEnemy() const { return hasHeardTheEnemy_ && known_.actor; }
    /// Its threat, as news for another brain.
    ThreatReport PassOnThreat() const;

    void SetThreat(const ThreatReport& report);
    void SetUnseenThreat(bool isHeard, bool isDirect, Ref<Actor> threat, Vec3 position, Ref<Cover> cover = {});
    void RemoveThreat();
    void UnseeThreat() { known_.isVisible = false; }
    virtual void ToForget();

protected:
    void OnCreate() override;
    void Receive(const Envelope& envelope) override;

private:
    Ref<Actor> actor_;
    Vec3 startingPosition_;
    ThreatReport known_{.time = 0};
    Ref<Actor> forgottenThreat_;
    bool hasSeenTheEnemy_ = false;
    bool hasHeardTheEnemy_ = false;
    int danger_ = 0;
};

}  // namespace zv::Kelvro
