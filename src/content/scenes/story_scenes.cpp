#include "content/scenes/story_scenes.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/map.h"
#include "combat/waves/npc_manager.h"
#include "content/cutscenes/roof_top_intros.h"
#include "content/effects/effects.h"
#include "content/places/arena_layout.h"
#include "content/places/roof_tops.h"
#include "content/scenes/level_scene.h"
#include "content/templates/guns.h"
#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/sky.h"
#include "foundation/audio/sound_components.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/camera/crosshair.h"
#include "story/helpers/air_support.h"
#include "story/looks/enviroment_control.h"
#include "story/modes/boss_manager.h"
#include "story/modes/helicopter.h"
#include "story/modes/story_manager.h"

namespace zv::content {
namespace {

using namespace Eviroement;
using namespace Vantor;

/// The episode's other levels are a dragon, a flag run and the roof-top.
constexpr int kStoryLevels[] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
/// Metres of map beyond the roof's length, for the gunner who hangs beside it.
constexpr float kRoofTopMapMargin = 6;

StadiumEnvironmentSetupComponents DressingRecord(StadiumEnvironmentState state, const StadiumDressing& dressing) {
    const StadiumMaterials& look = StadiumLook();
    return {state,
            dressing.sky,
            look.stands,
            dressing.stands,
            look.ground,
            dressing.ground,
            {{look.bunkers[0], dressing.bunkers[0]}, {look.bunkers[1], dressing.bunkers[1]}},
            state == StadiumEnvironmentState::Snow ? BuildSnow() : nullptr};
}

void AddDressings(Object& stadium) {
    using enum StadiumEnvironmentState;
    stadium.SetTag("Gameplay/Bubble");
    auto& dressings = stadium.Add<StadiumEnvironmentSetup>()->stadiumEnvironmentSetups;
    dressings = {DressingRecord(Snow, SnowDressing()), DressingRecord(Green, GreenDressing()),
                 DressingRecord(Night, NightDressing())};
    // Until the dressing is put on, half a second in.
    SetSky(GreenDressing().sky);
}

Ref<Object> AddGunnersHelicopter() {
    const Ref<Object> helicopter = NewObject("Helicopter");
    helicopter->SetActive(false);
    // The intros show the basket's sling; the real helicopter comes in at their last cut, where the play camera
    // swings round behind the gunner, and its sling would cross that view at every heading.
    const GunshipSling sling = AddGunship(helicopter);
    for (const Ref<Object>& piece : {sling.hanger, sling.rope}) piece->SetActive(false);
    helicopter->Add<HelicopterMovement>();
    helicopter->Add<HeliPlayerSetup>();
    helicopter->Add<BoxCollider>(Vec3(0.7f, 0.2f, 0.7f), kUp * -0.1f);
    AddPaintImpacts(*helicopter);

    AudioSource& rotor = *helicopter->Add<AudioSource>();
    rotor.clip = LoadSound("helicopter");
    rotor.volume = 0.3f;
    rotor.loop = rotor.playOnEnable = true;
    helicopter->Add<TurnOfAudio>();
    return helicopter;
}

/// The gunner is further off than rivals usually look, and they come out knowing where.
void WatchTheSky(Object& rival) {
    Kelvro::AISight& sight = *rival.Get<Kelvro::AISight>();
    sight.Distance = 60;
    sight.FieldOfView = 360;
    Kelvro::FighterBrain& brain = *rival.Get<Kelvro::FighterBrain>();
    brain.Start.Mode = Kelvro::AIStartMode::investigate;
    brain.TakeCoverImmediatelyChance = 1;
    brain.DistanceToGoToCoverFromStandOrCircle = kRoofSize.x;
}

}  // namespace

void BuildStoryScene() {
    BuildLevelScene(*NewObject("StoryManager")->Add<StoryManager>(), {.tutorial = true});
}

void BuildBossScene() {
    const Ref<BossManager> manager = NewObject("BossManager")->Add<BossManager>();
    const HudParts hud = BuildLevelScene(*manager);
    manager->helicopter = AddGunnersHelicopter();
    // The intro's last shot swings in from in front of the gunner and looks at him; his mark waits for the roof-top's
    // ready step to bring it on, once that shot has come round behind him.
    manager->crosshair->SetEnabled(false);
    AddCity();
    WatchTheSky(*manager->npcManager.As<NPCManager>()->npcPrefab);

    // The gunner is strapped in, and could not reach a crate.
    const PlayerControlsManager& controls = *hud.manager->playerControlsManager;
    controls.joyStick->SetActive(false);
    controls.jump->SetActive(false);
    DestroyNow(controls.coruch);
    // From beside the roof the map reaches its far edge.
    hud.manager->mapCanvasController->radarDistance = kRoofSize.y + kRoofTopMapMargin;
    hud.root.Get<AirDropHUDIntegration>()->airDropButtonObject->SetActive(false);
}

void BuildBubbleScene() {
    NavSurface& navigation = *NewObject("Navigation")->Add<NavSurface>();
    navigation.bakeOnStart = true;
    const Vec3 reach{kFieldSize.x / 2 + 1, 3, kFieldSize.y / 2 + 1};
    navigation.settings.area = {-reach, reach};
    // The roof-tops stand where the stadium would.
    if (!IsRunning(ModeKind::RoofTop)) AddDressings(*AddStadium({}));
}

void DefineStoryLevels() {
    for (const int level : kStoryLevels)
        DefineArena(fmt::format("BubbleLevel{}", level), fmt::format("bubble_{}", level));
    DefineTemplate("RoofTopLevel", BuildRoofTopLevel);
}

}  // namespace zv::content
