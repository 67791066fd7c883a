// Flag protection: a watchtower and a flag at one end of the stadium, and rivals who come from the other.
#include "combat/controls/player_controls_manager.h"
#include "combat/enemies/custom_ai.h"
#include "combat/hud/hud_manager.h"
#include "content/clips/gaits.h"
#include "content/cover/cover_mode.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/effects/waiting_effect.h"
#include "content/flag/flag_scenes.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/arena_layout.h"
#include "content/props/aircraft.h"
#include "content/props/props.h"
#include "content/scenes/level_scene.h"
#include "content/templates/combatants.h"
#include "content/templates/guns.h"
#include "content/theme/theme.h"
#include "cover/enemy/enemy_parts.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/common/effects.h"
#include "modes/flag_protection/flag_protection_manager.h"
#include "modes/flag_protection/flag_zones.h"
#include "story/level/level_controller.h"
#include "story/modes/helicopter.h"

namespace zv::content {
namespace {

using namespace Activity::FlagProtection;
using LevelSystem::CHARACTERTYPE;

// Shared by the danger zone, the flag object, the last stop of the flank routes and the intro's
// camera, so moving it moves them together.
constexpr Vec3 kFlag{0, 0, -6};
/// Left of the flag, which the player's own shoulder would otherwise hide.
constexpr Vec3 kPerch{-4, 4, -15};
// Sizes both the trigger sphere and the painted ring, so the ring shows exactly where the trigger
// lies. It is well above `kFlagReach`, so a rival crosses the danger zone before it can touch the
// flag.
constexpr float kDangerRadius = 6;
constexpr float kFlagReach = 1.7f;

// The mesh is built around the origin, and the tower is then stood on the ground below the perch.
// Its height comes from `kPerch.y`, so raising the perch stretches the legs and lifts the deck
// with it.
void AddWatchtower(Ref<Object> level) {
    static const MeshPtr kMesh = [] {
        const float h = kPerch.y;
        // One leaning leg and the two crossed braces of one side. `Around(4)` below repeats them
        // for the other sides.
        const Shape leg = Rod({1.7f, 0, 1.7f}, {1.1f, h, 1.1f}, 0.14f) +
                          Rod({1.7f, 0.2f, 1.7f}, {-1.2f, h - 0.5f, 1.2f}, 0.06f, 4) +
                          Rod({-1.7f, 0.2f, 1.7f}, {1.2f, h - 0.5f, 1.2f}, 0.06f, 4);
        const Shape deck = Cylinder(1.55f, 0.3f, 20, 0.06f).At({0, h - 0.15f, 0}).Painted(0x56648c);
        const Shape rim = Torus(1.55f, 0.17f, 20).At({0, h, 0}).Painted(0xf5c542);
        return ToMesh(leg.Around(4).Painted(0xfff3dc) + deck + rim);
    }();
    Object& tower = AddModel(level, "Watchtower", kMesh, Vinyl(), Flat(kPerch))->object();
    // Centred like the deck, half of its 0.3 thickness below the perch: at y 3.85 for a perch at
    // 4, which puts the top under the player's feet.
    tower.Add<BoxCollider>(Vec3(2, 0.3f, 2), kUp * (kPerch.y - 0.15f));
    AddPaintImpacts(tower);
}

// The zone carries the trigger and the `FailIndicator`, and a child frame carries the ring that is
// drawn on the ground. The caller has to store the returned indicator in the `FlagHolder`.
Ref<FailIndicator> AddDangerZone(Ref<Object> level) {
    using namespace theme;
    Object& zone = *NewObject("DangerZone", level, kFlag);
    zone.Add<SphereCollider>(kDangerRadius)->SetTrigger(true);
    const Ref<ui::Frame> frame = ui::NewFrame("Marker", zone);
    // 200 units per metre of radius, scaled by 0.01 below, make the ring as wide as the sphere:
    // 200 * 6 = 1200 units, which is 12 metres across.
    frame->size = Vec2(200 * kDangerRadius);
    const Node marker = Ref<Object>(frame->object());
    // Laid flat, and lifted slightly so that it doesn't flicker against the ground in the same
    // plane.
    marker->SetLocalPose(kUp * 0.04f, Euler(90, 0, 0));
    marker->SetLocalScale(Vec3(0.01f));
    marker.Hidden().Add<ui::Canvas>()->mode = ui::CanvasMode::World;

    const Ref<FailIndicator> indicator = zone.Add<FailIndicator>();
    indicator->safeColor = kCyan;
    indicator->dangerColor = kRed;
    const ui::Sprite ring = ui::Sprite::Shape(
        {{.top = Faded(kWhite, 0.35f), .radius = kRound, .rim = 80}, {.top = kWhite, .radius = kRound, .rim = 26}});
    // The ring starts out in the safe colour, taken from the indicator so that the two can't
    // differ.
    indicator->indicator = theme::Shape(marker, ring, {}).Fill().Tinted(indicator->safeColor);
    return indicator;
}

// Puts a `FlagHolder` on the level itself and fills in its links to the flag, the danger zone's
// indicator and the wave celebration.
void AddFlag(Ref<Object> level) {
    FlagHolder& holder = *level->Add<FlagHolder>();
    holder.flag = NewObject("Flag", level, kFlag);
    // The flag has a trigger of its own, apart from the danger zone's, which sits on another
    // object at the same spot.
    holder.flag->Add<SphereCollider>(kFlagReach)->SetTrigger(true);
    holder.flag->Add<FlagCaptureDetector>();
    holder.flag->Add<FlagScript>();
    const Ref<Object> model = BuildFlagModel(holder.flag, kPaintMagenta);
    BuildPickupRingModel(model, kPaintLime)->SetLocalScale(Vec3(2));
    holder.failIndicator = AddDangerZone(level);

    const Ref<Object> celebration = NewObject("WaveCelebration", level);
    const Ref<Object> confetti = AddEffect(celebration, BuildConfettiRain(), kUp * 4.0f);
    holder.waveEndCelebration = celebration->Add<WaveDefeatedCelebration>();
    holder.waveEndCelebration->confetti = confetti->Get<ParticleEmitter>();
}

/// Runs down the side of the field that its marker is on, and cuts in to the flag.
void AddFlankRoute(LevelSystem::LevelAI& marker) {
    const Vec3 start = marker.object().position();
    // The sign mirrors the fixed stops: a marker at x -10 gets stops at x -14, -8 and -9, one at x
    // 10 gets 14, 8 and 9. A marker should therefore stand clearly to one side.
    const float side = Sign(start.x);
    marker.wayPointsForEnemy = NewObject("Route", marker.object())->Add<DrumelCoverSystem::AIWaypointsForEnemy>();
    for (const Vec3 point : {start, Vec3(side * 14, 0, 12), Vec3(side * 8, 0, 6), Vec3(side * 9, 0, -2), kFlag}) {
        Kelvro::Waypoint& stop = marker.wayPointsForEnemy->Waypoints.emplace_back();
        stop.Position = point;
        // Rivals run while they are in the far half and walk the rest: the stops at z 12 and 6 are
        // run, those at z -2 and at the flag are not.
        stop.Run = point.z > 0;
        stop.shouldConsiderPause = true;
    }
}

// An ordinary rifle enemy without its `CustomAI`, whose brain starts out investigating. The
// component is destroyed at once, so it is already gone when the result is handed over as a
// prefab.
Ref<Object> BuildFlagThief() {
    const Ref<Object> rival = BuildEnemy({WEAPONMESH::RIFLE});
    DestroyNow(rival->Get<Vantor::CustomAI>());
    rival->Get<Kelvro::FighterBrain>()->Start.Mode = Kelvro::AIStartMode::investigate;
    return rival;
}

/// The rivals fly in, eye the flag, and the view swings round to the player's perch.
Ref<Object> BuildIntro() {
    constexpr Vec3 kPad{0, 0, 19};
    // The shots follow each other at these times: landing until shortly after 4, the thieves until
    // 9, the flag until 12 and the perch until the end. `kIntroSeconds` has to stay above 12.5, or
    // the last caption would have no time left.
    constexpr float kLands = 4, kLeaves = 7.4f, kToFlag = 9, kToPerch = 12;
    constexpr float kEnd = FlagProtectionManager::kIntroSeconds;
    Stage stage("HeliIntro", kEnd);

    ActorTrack& flight = stage.Prop("Helicopter", {-30, 24, 44});
    BuildHelicopterModel(flight.target);
    flight.Place(0, {-30, 24, 44}, 120).Glide(0, kLands, {{-15, 16, 28}, {-3, 6, 20}, kPad}, Ease::OutQuad);
    flight.Turn(0, 2, {14, 120, 8}).Turn(2, kLands, {0, 90, 0});
    // Takes off at 7.4, after the last thief has stopped running at 6.55, and is still climbing
    // when the camera turns to the flag at 9.
    flight.Glide(kLeaves, kToPerch, {{3, 6, 19}, {16, 20, 24}, {50, 34, 40}}, Ease::InQuad)
        .Turn(kLeaves, kToFlag, {14, 80, 0});
    stage.Drone(0, kToFlag, "helicopter", 0.7f);
    stage.Effect(kLands - 0.3f, BuildDustPuff(6), kPad);
    // This shot follows the helicopter, so its offset is relative to it. The later shots name no
    // target and aim at points such as `kFlag` plus an offset.
    stage.Film(0, kLands + 0.4f,
               {.path = {{7, 1.5f, 3}, {5, 1.8f, 7}}, .lookAt = flight.target, .lookAtOffset = kUp * 2.0f});

    const ClipPtr jeers[] = {TauntClip(), PointClip(Hold::Rifle), LaughClip(), TauntClip()};
    for (int i = 0; i < 4; ++i) {
        // The thieves get out 0.35 seconds apart, at 4, 4.35, 4.7 and 5.05.
        const float start = kLands + 0.35f * static_cast<float>(i);
        ActorTrack& rival = stage.Rival(fmt::format("Thief {}", i), WEAPONMESH::RIFLE);
        // Each thief is placed on the pad from time 0, so it has to stay unseen until its own turn
        // to step out.
        stage.timeline().Show(fmt::format("Thief {} shown", i), rival.target).During(start, kToPerch);
        // They line up 1.6 apart at x -2.4, -0.8, 0.8 and 2.4, with every second one half a metre
        // further back, then turn to face the flag and jeer.
        rival.Place(0, kPad + Vec3(0, 0.4f, -0.6f), 180)
            .Travel(start, start + 1.5f,
                    {1.6f * static_cast<float>(i) - 2.4f, 0, 14 + 0.5f * static_cast<float>(i % 2)},
                    GaitClip(kRun, Hold::Rifle))
            .Face(start + 1.5f, start + 1.7f, 180)
            .Play(start + 1.5f, jeers[i]);
    }
    stage.Sound(kLands + 2.2f, "heyMale");
    stage.Film(kLands + 0.4f, kToFlag, {.path = {{-2.5f, 1.2f, 7.5f}, {1.5f, 1.4f, 9}}, .lookAtOffset = {0, 1.5f, 15}});
    stage.Caption(kLands + 1, kToFlag, "THEY'RE AFTER OUR FLAG!");

    stage.Sound(kToFlag, "whoosh");
    stage.Film(kToFlag, kToPerch,
               {.path = {{2, 2.6f, 6}, {1, 2, 3}, {0, 1.6f, 1.5f}},
                .lookAtOffset = kFlag + Vec3(-1, 2.2f, -1),
                .ease = Ease::OutCubic});
    stage.Headline(kToFlag + 0.8f, kToPerch, "PROTECT THE FLAG!");
    stage.Film(kToPerch, kEnd,
               {.path = {kPerch + Vec3(2, 1, 4), kPerch + Vec3(4, 1.8f, 0), kPerch + Vec3(1.2f, 3, -2.6f)},
                .lookAtOffset = kPerch + Vec3(0.3f, 1.1f, 0.6f)});
    stage.Caption(kToPerch, kEnd - 0.5f, "DON'T LET ONE OF THEM TOUCH IT!");
    stage.Sound(kEnd - 0.8f, "go1");
    return Place(stage.root());
}

/// The thieves' helicopter waits for them over the far end.
void AddGetawayHelicopter(Ref<Object> parent) {
    const Ref<Object> helicopter = NewObject("Getaway helicopter", parent, {10, 13, 26});
    helicopter->SetLocalRotation(Euler(0, 240, 0));
    BuildHelicopterModel(helicopter);
    helicopter->Add<Vantor::HelicopterMovement>();
}

/// The player stays crouched on the perch.
void RemoveLegwork(Vantor::PlayerControlsManager& controls) {
    // `std::exchange` empties the manager's link and hands back the old object to switch off, so
    // the manager no longer refers to a hidden control. All three links must be set beforehand,
    // since each is dereferenced.
    for (Ref<Object>* control : {&controls.joyStick, &controls.jump, &controls.coruch}) {
        std::exchange(*control, {})->SetActive(false);
    }
}

}  // namespace

Ref<Object> BuildFlagProtectionLevel() {
    ArenaLayout layout = LoadArenaLayout("flag_protection");
    // Has to come before `BuildArena`, which takes the player's place from the layout.
    layout.player.position = kPerch;
    const Ref<Object> level = BuildArena("FlagProtectionLevel", layout);
    for (const Ref<LevelSystem::LevelAI>& marker : level->Get<Vantor::LevelController>()->enemyTeamAI) {
        // Markers of other types keep what the arena gave them and get no route.
        if (marker->characterType == CHARACTERTYPE::NONSTATICAI) AddFlankRoute(*marker);
    }
    AddWatchtower(level);
    AddFlag(level);
    return level;
}

// `BuildLevelScene` runs early because it returns the HUD whose movement controls `RemoveLegwork`
// takes away. The spawner sits on the manager's own object and gets two prefabs, the flag thief
// and a pistol rival that uses cover.
void BuildFlagProtectionScene() {
    const Ref<FlagProtectionManager> manager = NewObject("FlagProtectionManager")->Add<FlagProtectionManager>();
    const HudParts hud = BuildLevelScene(*manager, {.waves = false, .helpers = false});
    RemoveLegwork(*hud.manager->playerControlsManager);
    manager->heliIntro = BuildIntro();
    AddGetawayHelicopter(manager->gameplay);

    const Ref<NPCManagerFlagProtection> spawner = manager->object().Add<NPCManagerFlagProtection>();
    manager->npcManager = spawner;
    spawner->npcPrefab = BuildFlagThief();
    spawner->routeNpcPrefab = BuildCoverRival(LevelSystem::NPCWeaponType::PISTOL, true);
    // One puff is built in advance and kept by the handler, which shows it wherever a rival has
    // just been spawned.
    const Ref<Object> dust = BuildDustPuff(2);
    spawner->spawned.Wire({spawner, [dust](Ref<Object> rival) { Kelvro::ShowEffect(dust, rival->position(), 2); }});
}

}  // namespace zv::content
