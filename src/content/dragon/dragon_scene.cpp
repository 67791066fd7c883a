#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/player/player_generator.h"
#include "content/cover/cover_mode.h"
#include "content/cutscenes/celebration_props.h"
#include "content/dragon/dragon.h"
#include "content/fighters/fighter_models.h"
#include "content/places/arena_layout.h"
#include "content/theme/theme.h"
#include "cover/level/cover_manager.h"
#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "kit/cover/cover.h"
#include "kit/health/character_health.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_damage.h"
#include "modes/dragon/dragon_parts.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using namespace DragonMode;

/// From the middle of a bunker to a player behind it.
constexpr float kBehindBunker = 1;
/// Degrees, downwards.
constexpr float kViewPitch = -9;
constexpr float kLookoutPitch = 14;
/// From the bunker.
constexpr Vec3 kLookout{0.6f, 3.4f, -4.6f};
constexpr float kHeadStart = 2.3f;
/// The boss's name nearly fills the height of its bar, so that it reads at a glance on a phone.
constexpr float kBossNameSize = 30;

/// A bunker of the player's. The dragon comes up straight ahead of it.
struct Station {
    Vec3 bunker;
    float heading = 0;
    WaypointForDragon stop;
};

/// The stations are visited in turn, `laps` times over: the dragon sleeps through the start of a route that wraps.
struct Lair {
    Vec3 start;
    int laps = 1;
    std::vector<Station> stations;
    std::vector<BunkerPlace> scenery;
    /// Where the young cobra slithers, round and round.
    std::vector<Vec3> hatchling;
};

Vec3 OnField(const Json& json) {
    const Vec2 place = json.As<Vec2>();
    return {place.x, 0, place.y};
}

Station ReadStation(const Json& json) {
    const Vec3 bunker = OnField(json["at"]);
    const float heading = json["heading"].As<float>();
    const Vec3 ahead = Euler(0, heading, 0) * kForward;
    const Vec3 player = bunker - ahead * kBehindBunker;
    return {bunker,
            heading,
            {.Position = player + ahead * kDragonRange,
             .Pause = 1,
             .doFire = true,
             .delayBeforeFiring = json["delayBeforeFiring"].As<float>(),
             .roundsToFire = json["roundsToFire"].As<int>(),
             .roundTime = json["roundTime"].As<float>(),
             .useCustomLookAtPosition = true,
             .lookAtPosition = player}};
}

Lair LoadLair() {
    const Json json = Json::Load("levels/dragon.json");
    Lair lair{OnField(json["start"]), json["laps"].As<int>(), {}, {}};
    for (const Json& station : json["stations"].items()) lair.stations.push_back(ReadStation(station));
    if (lair.stations.empty()) json["stations"].Fail("at least one station");
    for (const Json& point : json["hatchling"].items()) lair.hatchling.push_back(OnField(point));
    if (lair.hatchling.size() < 2) json["hatchling"].Fail("at least two points");
    for (const Json& place : json["scenery"].items()) {
        lair.scenery.push_back({place["kind"].As<Bunker>(), OnField(place["at"]), place["yaw"].Or(0.0f), 1});
    }
    return lair;
}

template <class Stop>
void AppendLaps(std::vector<Stop>& route, const std::vector<Stop>& lap, int laps) {
    for (int i = 0; i < laps; ++i) route.insert(route.end(), lap.begin(), lap.end());
}

void GiveRoute(Object& dragon, const Lair& lair) {
    std::vector<WaypointForDragon> lap;
    for (const Station& station : lair.stations) lap.push_back(station.stop);
    const Ref<AIWaypointsForDragon> route = NewTemplate("Dragon route")->Add<AIWaypointsForDragon>();
    AppendLaps(route->Waypoints, lap, lair.laps);
    dragon.Get<DragonLevelManager>()->dragonEpisodes = {{{{0, route}}}};
}

/// On leaving, the camera first rises to watch the dragon dive, which gives the dragon its head start.
Kelvro::Waypoint AddStation(Ref<Object> level, const Station& station) {
    const Ref<Object> bunker = AddBunker(level, Bunker::Brick, station.bunker, station.heading);
    Kelvro::Waypoint stop = FightStop(*bunker->GetInTree<Kelvro::Cover>(), station.heading, kViewPitch);
    stop.dontTansition = false;
    stop.VcamPosition = bunker->PointToWorld(kLookout);
    stop.VcamRotation = {kLookoutPitch, station.heading, 0};
    stop.transitionSpeed = 1 / kHeadStart;
    stop.shouldSetPlayerMoveDelay = true;
    stop.playerMoveDelay = kHeadStart;
    stop.followDelay = stop.looKAtDelay = 0;
    return stop;
}

/// The boss's bar takes the scoreboard's place, and the player's face that of the map.
void FitHud(const HudParts& hud, Kelvro::CharacterHealth& boss) {
    using namespace theme;
    hud.scoreboard.Hidden();
    hud.dragonBar.At(kTop, {40, -18})->SetActive(true);
    hud.dragonBar.child(1).Tinted(kGold);
    Label(hud.dragonBar, "KING COBRA", kBossNameSize).At(kCentre, {12, 0});
    boss.healthCanvas = hud.dragonBar;
    boss.healthFill = hud.manager->dragonHealthBar->fillImage;

    hud.radar.Hidden();
    const Node card = Card(hud.map, {140, 140}).At(kTopRight);
    DragonHudSetup& faces = *card.Add<DragonHudSetup>();
    faces.player = FramedPicture(card, {}, {124, 124}, 16).At(kCentre, {0, 2}).child(0);
    for (const CharacterName name : AllValues<CharacterName>()) {
        faces.characterAvatars.push_back({name, ui::Sprite::FromTexture(CharacterAvatar(name))});
    }
}

}  // namespace

Ref<Object> BuildDragonLevel() {
    const Lair lair = LoadLair();
    const Ref<Object> level = NewTemplate("Dragon lair");
    Vantor::LevelController& controller = *level->Add<Vantor::LevelController>();
    for (const BunkerPlace& place : lair.scenery) AddBunker(level, place.kind, place.position, place.yaw, place.colour);

    std::vector<Kelvro::Waypoint> lap, route = {StartPoint(lair.start)};
    for (const Station& station : lair.stations) {
        lap.push_back(AddStation(level, station));
    }
    AppendLaps(route, lap, lair.laps);
    AddPlayerRoute(controller, route);
    // Nobody is spawned here. It stands for the dragon, without whom the level would count as won from the start.
    controller.enemyTeamAI = {AddSpawnMarker(level, {.position = lair.stations.front().stop.Position})};
    return level;
}

void BuildDragonScene() {
    const Lair lair = LoadLair();
    DrumelCoverSystem::CoverManager& manager = *NewObject("CoverManager")->Add<DrumelCoverSystem::CoverManager>();
    manager.isDragonMode = true;
    const HudParts hud = AddCoverMode(manager);

    manager.dragon = AddDragon();
    GiveRoute(*manager.dragon, lair);
    FitHud(hud, *manager.dragon->Get<Kelvro::CharacterHealth>());
    const Station& first = lair.stations.front();
    // The player that the level is about to spawn, whose template is thus built now instead of then.
    Characters::PlayerGenerator& generator = *manager.playerGenerator;
    Characters::CharacterPack& hero = *generator.FindPack(generator.selectPlayer());
    manager.dragonCutScene = Place(BuildDragonIntro(lair.start, Yaw(first.bunker - lair.start), first.stop.Position,
                                                    hero.characterName, hero.characterPrefab.Get()));
    manager.coinsChestBox = BuildCoinsChest;

    AddHatchling(lair.hatchling);

    const Ref<Object> ground = NewObject("Fire floor");
    ground->Add<DragonFireCollisionPlanesManager>()->collisionPlanes = {ground};
}

}  // namespace zv::content
