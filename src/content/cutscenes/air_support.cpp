/*
 * Puts two helper buttons on the HUD and supplies what they launch: a four-second bombing run and
 * a crate that comes down by parachute. AddAirSupport hands the two builders over as functions, so
 * neither scene is built along with the HUD. In the strike, jets, bombs, sounds and cameras share
 * one clock, and the jets' flight is a plain function of time that the bombs and the first camera
 * reuse.
 */
#include "content/cutscenes/air_support.h"

#include "combat/hud/map.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/guns/gun_models.h"
#include "content/props/aircraft.h"
#include "content/props/props.h"
#include "content/templates/guns.h"
#include "content/theme/theme.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "foundation/util/timed_components.h"
#include "story/helpers/air_support.h"

namespace zv::content {
namespace {

using namespace Vantor;

constexpr float kStrikeSeconds = 4;
constexpr float kJetSpeed = 30;
constexpr float kJetHeight = 13;
/// When the leading jet is over the middle of the level.
constexpr float kOverTarget = 2.5f;
constexpr float kFallSeconds = 0.75f;
constexpr float kSmokeSeconds = 20;
constexpr Color kCrateOnMap = kPaintCyan;

// A jet starts 75 m short of the middle, passes over it at 2.5 s and is 45 m beyond it at the end;
// `formation` shifts that whole path.
Vec3 JetAt(Vec3 formation, float time) {
    return formation + Vec3(0, kJetHeight, kJetSpeed * (time - kOverTarget));
}

void DropBomb(Stage& stage, Vec3 formation, float release) {
    // The bomb moves 6 m on along z while its jet covers 22.5 m, so it falls behind. The leader's
    // release at 2.05 s starts at z = -13.5 and lands at z = -7.5 at 2.8 s; the outer rows spread
    // from x = 7 to 8.4.
    const float impact = release + kFallSeconds;
    const Vec3 from = JetAt(formation, release) - kUp;
    const Vec3 target{formation.x * 1.2f, 0, from.z + 6};
    ActorTrack& bomb = stage.Prop("Bomb", from);
    BuildPaintBombModel(bomb.target)->SetLocalScale(Vec3(1.8f));
    bomb.Move(release, impact, target, Ease::InQuad).Turn(release, impact, {80, 0, 0}, Ease::OutQuad);
    stage.timeline().Show("Bomb falling", bomb.target).During(release, impact);
    stage.Effect(impact, BuildExplosion(5), target);
}

/// Three jets come in over the -z side and lay three rows of paint bombs.
Ref<Object> BuildAirStrike() {
    Stage stage("Air strike", kStrikeSeconds);
    Ref<Object> leader;
    for (const Vec3 formation : {Vec3(0), Vec3(-7, 0, -4), Vec3(7, 0, -4)}) {
        // They dive in, to clear whatever surrounds the level.
        ActorTrack& jet = stage.Prop("Jet", JetAt(formation, 0) + kUp * 18.0f);
        BuildJetModel(jet.target);
        // Both legs take their z from JetAt and are linear, so the jet keeps 30 m/s along z and
        // stays in line with its releases. Just the height departs from JetAt: 18 down by 1.9 s,
        // then 5 up.
        jet.Move(0, 1.9f, JetAt(formation, 1.9f), Ease::Linear)
            .Move(1.9f, kStrikeSeconds, JetAt(formation, kStrikeSeconds) + kUp * 5.0f, Ease::Linear)
            .Turn(0, 0, {16, 0, formation.x * 3 - 14})
            .Turn(0.2f, 2, {-4, 0, 0});
        for (const float release : {2.05f, 2.35f, 2.65f}) DropBomb(stage, formation, release);
        if (!leader) leader = jet.target;
    }
    stage.Sound(0, "jet");
    stage.Sound(2, "bombWhistle");
    // These are the release times plus the fall of 0.75 s, written out by hand. If either changes,
    // these and the start of the shake below must follow.
    for (const float impact : {2.8f, 3.1f, 3.4f}) stage.Sound(impact, "explosion");
    stage.Headline(0.1f, 1.5f, "AIR STRIKE!");

    // The camera flies 9 to 10 m ahead of the leader, on the same formula and the same linear
    // ease, so the jet hardly changes its distance while the ground rushes by.
    stage.Film(0, 1.6f,
               {.path = {JetAt({-8, 12, 9}, 0), JetAt({-3, -1, 10}, 1.6f)},
                .lookAt = leader,
                .fieldOfView = 55,
                .ease = Ease::Linear});
    stage.Shake(stage.Film(1.6f, kStrikeSeconds,
                           {.path = {{-9, 8, 22}, {-12, 9, 17}}, .lookAtOffset = {0, 4.5f, -2}, .fieldOfView = 58}),
                2.8f, 2, 1.2f);
    return stage.root();
}

Ref<Object> BuildAirDropCrate() {
    const Ref<Object> crate = NewTemplate("Air drop");
    BuildCrateModel(crate);
    // Raised by half its height, the unit box stands on the crate's origin instead of sinking into
    // the ground.
    crate->Add<BoxCollider>(Vec3(1), kUp * 0.5f);
    AddPaintImpacts(*crate);
    Object& gun = *BuildGunModel(WEAPONMESH::MACHINEGUN, crate).root;
    gun.SetLocalPose({-0.25f, 1.2f, 0}, Euler(0, 90, 0));
    gun.SetLocalScale(Vec3(1.3f));

    AirDrop& drop = *crate->Add<AirDrop>();
    // It comes down wherever a rival stands, often out of view: the map shows where, in a colour that no fighter has.
    crate->Add<MapMarker>()->color = kCrateOnMap;
    const Ref<Object> parachute = BuildParachuteModel(crate);
    parachute->SetLocalPosition(kUp);
    drop.released.Wire({parachute, [parachute] { parachute->SetActive(false); }});
    const Ref<Object> smoke = BuildSmokeColumn(kPaintLime);
    smoke->SetActive(false);
    smoke->SetParent(crate, Keep::LocalPose);
    smoke->SetLocalPosition(kUp);
    // The marker burns out a while after the landing, in game time.
    DelayDisabler& burnOut = *smoke->Add<DelayDisabler>();
    burnOut.isTimeDependent = true;
    burnOut.timeInSeconds = kSmokeSeconds;
    drop.particle = smoke->Get<ParticleEmitter>();
    return crate;
}

/// Looks like the other helpers. Child 0 is its advert badge.
theme::Node AddButton(theme::Node row, std::string name, theme::Symbol symbol, theme::Tone tone, Handler<> onClick) {
    using namespace theme;
    const Node button = Clickable(theme::Shape(row, RoundButtonShape(tone), Vec2(76)), std::move(onClick));
    // Has to be added before the picture: AddAirSupport takes child 0 of the air-strike button as
    // its video badge.
    AdvertBadge(button).Over(kBottom, {0, -8})->SetLocalScale(Vec3(0.72f));
    Picture(button, symbol, 48).At(kCentre, {0, 4});
    return button.Named(std::move(name));
}

}  // namespace

void AddAirSupport(const HudParts& hud) {
    using namespace theme;
    const Ref<AirStrikeManager> strike = hud.root.Add<AirStrikeManager>();
    strike->btnAirStrike =
        AddButton(hud.helpers, "AirStrike", Symbol::Plane, Tone::Magenta, HANDLER(strike, Listener_OnAirStrike));
    strike->videoAirStrike = strike->btnAirStrike->child(0);
    strike->cutScene = BuildAirStrike;

    const Ref<AirDropHUDIntegration> drop = hud.root.Add<AirDropHUDIntegration>();
    drop->airDropButtonObject =
        AddButton(hud.helpers, "AirDrop", Symbol::Parachute, Tone::Lime, HANDLER(drop, Listener_OnAirDropClick));
    drop->airDropObject = BuildAirDropCrate;
}

}  // namespace zv::content
