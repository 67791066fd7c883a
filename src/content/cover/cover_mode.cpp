/*
 * Assembles the cover levels: the manager with its cameras and batches of rivals, the rivals
 * themselves, the stops of the player's route, and the town with its sky. The manager's host
 * object carries the parts of the mode, and `CoverLevelsNecessities` on it holds the cameras and
 * the input switch that they share. The level scene is built first, then the necessities, and the
 * lens is set last because it changes cameras that the earlier steps use. Fitting the player and
 * building rivals are handed over as functions, to be run when a character is wanted.
 */
#include "content/cover/cover_mode.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/enemies/custom_ai.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/map.h"
#include "combat/player/weapon_changer.h"
#include "combat/properties/character_properties_holder.h"
#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/places/town.h"
#include "content/scenes/level_scene.h"
#include "content/set_pieces/set_pieces.h"
#include "content/templates/combatants.h"
#include "content/templates/shared_template.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "cover/level/set_up_pieces.h"
#include "cover/player/ai_waypoints_for_player.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "cover/player/player_parts.h"
#include "engine/animation/virtual_camera.h"
#include "engine/navigation/nav_surface.h"
#include "foundation/campaign/level.h"
#include "foundation/settings/level_constants.h"
#include "kit/actors/ai_communication.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/search/ai_investigation.h"
#include "kit/ai/search/ai_search.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/effects.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "story/level/level_controller.h"
#include "story/looks/enviroment_control.h"

namespace zv::content {
namespace {

using namespace DrumelCoverSystem;
using namespace Kelvro;
using LevelSystem::NPCWeaponType;

// Shared by the camera rig and by the fight stops, so that both frame the player alike.
constexpr Vec3 kFollowOffset{1.1f, 2.3f, -4.2f};
constexpr Vec3 kLookAtOffset{0.3f, 1.5f, 2};
constexpr float kLongLens = 42;
/// Metres, under the view's middle, to which a low cover's framing is pinned; it still looks over the cover.
constexpr float kLowCoverEyeHeight = 1.25f;
/// Any pause makes a point a stop; this one is never waited out.
constexpr float kStop = 1;
constexpr float kStandOff = 0.45f;
/// The runs are to be brisk.
constexpr float kRunPace = 1.35f;
/// A boss level multiplies it by 15, and a player in cover cannot dodge: the usual grenade would end the level.
constexpr float kBossGrenadeDamage = 7;
/// Metres from the middle of the map to its rim.
constexpr float kCoverMapReach = 18;

template <class... Parts>
void Remove(Object& fighter) {
    (DestroyNow(fighter.Get<Parts>()), ...);
}

// GRENADE falls to the default: a grenadier carries a pistol, and the throwing is set on its
// brain.
WEAPONMESH GunOf(NPCWeaponType weapon) {
    switch (weapon) {
        case NPCWeaponType::RIFLE: return WEAPONMESH::RIFLE;
        case NPCWeaponType::SHOTGUN: return WEAPONMESH::SHOTGUN;
        case NPCWeaponType::SNIPER: return WEAPONMESH::SNIPER;
        default: return WEAPONMESH::PISTOL;
    }
}

/// Everything that the character came with, and the parts that lead it along a route.
Ref<Object> FitCoverPlayer(const Object& character) {
    // The copy goes on a separate template and leaves out the parts that `IsBody` picks out. The
    // input is wired from `CoverLevelsNecessities::instance`, so `AddNecessities` must have run
    // before a player is fitted.
    const Ref<Object> source = NewTemplate("Cover player");
    for (Component* part : character.components()) {
        if (!CharacterSetupForCover::IsBody(part)) source->AddCopy(*part);
    }
    ThirdPersonInput& input = *source->Get<ThirdPersonInput>();
    input.Disabler = CoverLevelsNecessities::instance->inputDisabler;
    input.initalWalkTime = 0;
    input.HorizontalRotateSpeed = input.VerticalRotateSpeed = 1.3f;

    source->Add<FighterBrainForPlayer>();
    source->Add<AIWaypointsForPlayer>();
    source->Add<AIMovement>();
    source->Add<AIAim>();
    source->Add<AICoverForPlayer>();
    source->Add<CoverChecker>()->SetEnabled(false);
    source->Add<WallStopperCoverSystem>();
    // Set on the character itself, not on the template that is returned.
    character.Get<CharacterMotor>()->MoveMultiplier = kRunPace;
    return source;
}

Ref<VirtualCamera> AddFollowCamera(const ThirdPersonCamera& playCamera) {
    const Ref<Object> rig = NewObject("PlayerFollowerVcam");
    // Made inactive before the camera is added, so it does not take the view until the rig is
    // switched on.
    rig->SetActive(false);
    const Ref<VirtualCamera> camera = rig->Add<VirtualCamera>();
    camera->followOffset = kFollowOffset;
    camera->followDamping = 0.38f;
    camera->keepsClearOf = Layers::Geometry;
    camera->lookAtOffset = kLookAtOffset;
    camera->lookDamping = 0.25f;
    camera->fieldOfView = playCamera.States.LowCover.FOV;
    return camera;
}

void AddNecessities(CoverManager& manager) {
    CoverLevelsNecessities& level = *manager.object().Add<CoverLevelsNecessities>();
    level.playerCamera = manager.gameplayCamera->Get<ThirdPersonCamera>();
    manager.gameplayCamera->GetOrAdd<CameraBrain>();
    level.vCam = AddFollowCamera(*level.playerCamera);
    level.inputDisabler = NewObject("InputDisabler");
    // This object is also the input's `Disabler`, and it carries the manager of the run camera, so
    // both hang on its one active state. It stays off while the references below are filled in.
    level.inputDisabler->SetActive(false);
    PlayerFollowerVCamManager& runs = *level.inputDisabler->Add<PlayerFollowerVCamManager>();
    runs.PlayerFollowerVcam = level.vCam->object();
    runs.playerCamera = level.playerCamera;
}

void AddBatches(CoverManager& manager) {
    const Ref<NPCManagerForCoverLevels> batches = manager.object().Add<NPCManagerForCoverLevels>();
    batches->npcTemplates = CoverRivals(false);
    batches->nonStaticNpcTemplates = CoverRivals(true);
    // Captured by value in the handler, which outlives this function.
    const Ref<Object> dust = SharedTemplate("Arrival dust", [] { return BuildDustPuff(2); });
    batches->spawned.Wire({batches, [dust](Ref<Object> rival) { ShowEffect(dust, rival->position(), 2); }});
    manager.npcManager = batches;
}

/// The player cannot go any nearer to the rivals, so the lens does. Behind a low cover the view sits lower than at the
/// others: the long lens shows little below its middle, and the crouching player would be half under the screen.
void UseLongLens(CoverManager& manager) {
    CameraStates& states = manager.gameplayCamera->Get<ThirdPersonCamera>()->States;
    states.LowCover = {{0.95f, 0.2f, -4.3f}, {0, kLowCoverEyeHeight, 0}, kLongLens};
    states.Default = states.Aim = states.Crouch = states.LowCover;
    states.Corner = {{1.35f, 0.1f, -4.3f}, {0, 1.7f, 0}, kLongLens};
    states.TallCover = states.TallCoverBack = states.Corner;
    states.Zoom = {{0.95f, 0.25f, -3.8f}, {0, 1.7f, 0}, kLongLens};
    states.LowCornerZoom = states.TallCornerZoom = states.Corner;
    // This camera took its field of view from the earlier low-cover state when it was made, so it
    // has to be set again here. `AddNecessities` must have run by now.
    manager.object().Get<CoverLevelsNecessities>()->vCam->fieldOfView = kLongLens;
}

SkyPtr DaySkyOfLevel() {
    // Without a running mode or a level the result is the desert. Rain and snow come before the
    // boss check, so a rainy boss level gets the rainy sky and not the sunset.
    const LevelSystem::Level* level = RunningMode() ? RunningMode()->currentLevel : nullptr;
    if (level && level->weather == LevelSystem::WEATHER::RAIN) return RainySky();
    if (level && level->weather == LevelSystem::WEATHER::SNOW) return WinterSky();
    return level && LevelSystem::LevelConstants::IsCurrentLevelBossMission() ? SunsetSky() : DesertSky();
}

/// The follow camera takes over from the play camera without a cut.
void GlideAwayFrom(Waypoint& point) {
    point.useCustomSettings = point.dontTansition = point.shouldSetFollow = point.shouldSetLookAt = true;
    point.followOffset = kFollowOffset;
    point.lookAtOffset = kLookAtOffset;
    point.followDelay = point.looKAtDelay = 0.3f;
}

}  // namespace

HudParts AddCoverMode(CoverManager& manager) {
    // Built first because the joystick and the map are taken from its HUD. Waves are off, as the
    // rivals come from the batches.
    const HudParts hud = BuildLevelScene(manager, {.waves = false, .countdown = false, .helpers = false});
    manager.JoystickWalkRegion = hud.manager->playerControlsManager->joyStick;
    // A stop is fought across one street, so the map comes closer to show the cover on it.
    hud.manager->mapCanvasController->radarDistance = kCoverMapReach;
    manager.characterSetupForCover = manager.object().Add<CharacterSetupForCover>();
    manager.characterSetupForCover->fitSource = FitCoverPlayer;
    AddNecessities(manager);
    AddBatches(manager);
    return hud;
}

Ref<Object> BuildCoverRival(NPCWeaponType weapon, bool moves) {
    const Ref<Object> rival = BuildEnemy({GunOf(weapon)});
    // The cover versions added below take over from these, so the old ones have to go first, or
    // two brains would sit on one fighter.
    Remove<Vantor::CustomAI, Vantor::WeaponChangerForNpc, Vantor::WallStopper, FighterBrain, AIMovement, AICover,
           AIFire, AISearch, AIInvestigation, AICommunication>(*rival);

    FighterBrainForEnemy& brain = *rival->Add<FighterBrainForEnemy>();
    brain.Start.Mode = moves ? AIStartMode::patrol : AIStartMode::investigate;
    brain.shouldThrowGrenades = weapon == NPCWeaponType::GRENADE;
    brain.Grenades.AvoidDistance = 5;
    // Its clock starts with the player's run, and often ticks twice a frame.
    brain.Grenades.FirstCheckDelay = 16;
    brain.Grenades.Interval = 12;
    rival->Add<AIFireForEnemy>()->SetEnabled(false);
    // A rival that stays put ends here, with no part for moving or taking cover. One that moves
    // gets those parts, and starts with its sight and hearing off.
    if (!moves) return rival;

    rival->Get<CharacterMotor>()->isEnemyStatic = false;
    rival->Get<AISight>()->SetEnabled(false);
    rival->Get<AIListener>()->SetEnabled(false);
    rival->Add<AIMovementForEnemy>();
    rival->Add<AICoverForEnemy>();
    rival->Add<AIWaypointsForEnemy>();
    rival->Add<WallStopperForNonStaticEnemy>();
    return rival;
}

std::vector<NPCTemplates> CoverRivals(bool move) {
    std::vector<NPCTemplates> rivals;
    for (const NPCWeaponType weapon : AllValues<NPCWeaponType>()) {
        // Holds a way to build the rival, not a rival: each call makes a new one. The captures are
        // by value because the loop variable is gone by then.
        rivals.push_back({weapon, [weapon, move] { return BuildCoverRival(weapon, move); }});
    }
    return rivals;
}

Waypoint StartPoint(Vec3 position) {
    return {.Position = position, .Run = true, .Pause = kStop};
}

Waypoint FightStop(Cover& cover, float heading, float pitch) {
    // A low cover is fought from its own position, a tall one from a corner: the right if that is
    // open, otherwise the left.
    Vec3 place = cover.object().position();
    if (cover.IsTall()) place = cover.OpenRight ? cover.RightCorner(0, -kStandOff) : cover.LeftCorner(0, -kStandOff);
    place.y = cover.Bottom();
    // Steps back from the cover's face: a low cover at (4, 0.6, 10) with its bottom at 0 and
    // facing +z gives (4, 0, 9.55). The height is set after the corner is chosen, since choosing
    // one replaces the whole of `place`.
    Waypoint stop = StartPoint(place - cover.Forward() * kStandOff);
    stop.generateEnemies = stop.takeCover = true;
    stop.Cover = cover;
    stop.horizontal = heading;
    stop.vertical = pitch;
    GlideAwayFrom(stop);
    return stop;
}

// The route needs at least one point, as the marker is put at the first.
void AddPlayerRoute(Vantor::LevelController& level, std::vector<Waypoint> route, float margin) {
    NavSettings& ground = level.object().Add<NavSurface>()->settings;
    ground.layers = Layers::Geometry;
    ground.cellSize = 0.1875f;
    // Grows the navigation area by a box round each point: a margin of 5 makes the box 10 by 6 by
    // 10 metres.
    for (const Waypoint& point : route)
        ground.area.Include(Bounds::Around(point.Position, {2 * margin, 6, 2 * margin}));

    const Ref<Object> marker = NewObject("Player", level.object(), route.front().Position);
    // With a single point there is no next one to face, so the marker is left unturned.
    if (route.size() > 1) marker->LookAt(route[1].Position);
    level.playerAI = marker->Add<LevelSystem::LevelAI>();
    level.playerAI->characterType = LevelSystem::CHARACTERTYPE::PLAYER;
    level.playerAI->waypointsForPlayer = NewObject("Player route", level.object())->Add<AIWaypointsForPlayer>();
    // Moved last, because the lines above still read positions from `route`.
    level.playerAI->waypointsForPlayer->Waypoints = std::move(route);
}

void BuildCoverScene() {
    const Ref<Object> host = NewObject("CoverManager");
    host->Add<LevelManagerForCoverSystem>();
    CoverManager& manager = *host->Add<CoverManager>();
    AddCoverMode(manager);
    AddSnakes(manager);
    UseLongLens(manager);
    if (LevelSystem::LevelConstants::IsCurrentLevelBossMission()) {
        // With the boss level's factor of 15, this 7 comes to 105.
        manager.characterProperties->aiGrenadeDamage = kBossGrenadeDamage;
    }
}

void BuildTownScene() {
    const Ref<Object> town = AddTown({});
    Eviroement::EnviromentControl& looks = *town->Add<Eviroement::EnviromentControl>();
    // The day sky is chosen here, once, from the level's weather, while the night sky, rain and
    // snow are prepared whatever the weather is.
    looks.skyBox = DaySkyOfLevel();
    looks.skyBoxNight = MoonlitSky();
    looks.rainVFX = BuildRain();
    looks.snowVFX = BuildSnow();
}

}  // namespace zv::content
