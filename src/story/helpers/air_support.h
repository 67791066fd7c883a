#pragma once

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"
#include "services/adverts/ad_kinds.h"

namespace zv {
class ParticleEmitter;
}
namespace zv::Kelvro {
class CharacterHealth;
}

namespace zv::Vantor {

/// A button of the HUD whose aid costs an advert. Its component sits outside the HUD's panel.
class AirSupportButton : public Component {
public:
    void UnSubFunctions();
    /// Stop play and let it run again, for a screen wired to the button. The strike and the drop themselves play on
    /// in running time, so the game calls neither.
    void StopTimeScale() const;
    void RevertTimeScale() const;

protected:
    void AskForAdvert(AdsRewards reward, Handler<> aid);
};

/// Jets bomb the level, and every enemy on it falls.
class AirStrikeManager : public Behaviour<AirStrikeManager, AirSupportButton> {
public:
    /// False while a strike plays.
    bool canTakeInput = true;
    Ref<Object> btnAirStrike;
    /// The advert badge.
    Ref<Object> videoAirStrike;
    LazyTemplate cutScene;
    Ref<Kelvro::CharacterHealth> playerHealth;
    Ref<Object> instantiatedCutScene;
    /// Where the strike goes, unless the environment has a place of its own.
    Vec3 selectedPos;

    void Listener_OnAirStrike();
    void DoAirStrike();
    void KillAllAliveEnemies();
    void DestroyCutScene();
    static constexpr bool IsFreeTrailAvailable() { return false; }
    static void UseFreeTrail();

private:
    void OnEnable() override;
    void SetPlayerInControl(bool inControl);
};

/// Sends down a crate with the machine gun, once a level.
class AirDropHUDIntegration : public Behaviour<AirDropHUDIntegration, AirSupportButton> {
public:
    Ref<Object> airDropButtonObject;
    LazyTemplate airDropObject;

    void Listener_OnAirDropClick();
    void CallAirDrop();
};

/// The crate, which has a solid collider.
class AirDrop : public Behaviour<AirDrop> {
public:
    Ref<Object> landingPosition;
    /// Marks the crate once it is down.
    Ref<ParticleEmitter> particle;
    float timeToDive = 5;
    /// The dive is over.
    Event<> released;

private:
    void OnStart() override { dive_ = StartSequence(Dive()); }
    void OnCollisionEnter(const Collision& collision) override;
    Sequence Dive();
    void ShowParticle() const;

    SequenceId dive_{};
};

}  // namespace zv::Vantor
