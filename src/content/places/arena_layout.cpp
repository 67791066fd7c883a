/*
 * Reads an arena's layout from JSON, checks it, and builds the arena's object tree from it. The
 * order matters twice. Read takes the bunkers first, because all other places are checked against
 * them, and BuildArena sets the bunkers up first, because holders are moved to the covers that
 * come with them. The level controller then gets a marker for each fighter.
 */
#include "content/places/arena_layout.h"

#include "content/templates/combatants.h"
#include "content/templates/pickups.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "kit/cover/cover.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using LevelSystem::CHARACTERTYPE;

/// The room that a fighter or a barrel needs, from its middle.
constexpr float kElbowRoom = 0.7f;
// A holder is moved at most this far to a cover, and stands this far from its wall and in from its ends.
constexpr float kHolderReach = 3.5f;
constexpr float kHolderStandOff = 0.4f;
/// Degrees between a cover's facing and the way to the player.
constexpr float kHolderAngle = 60;

Vec3 ReadPlace(const Json& json) {
    const Vec2 at = json.As<Vec2>();
    const Vec2 reach = kFieldSize / 2.0f - kElbowRoom;
    // The field's middle is at 0, so one limit serves both sides. The second number of the pair is
    // z.
    if (std::abs(at.x) > reach.x || std::abs(at.y) > reach.y) json.Fail("a place on the field");
    return {at.x, 0, at.y};
}

Vec3 ReadFreePlace(const Json& json, const std::vector<BunkerPlace>& bunkers) {
    const Vec3 place = ReadPlace(json);
    for (const BunkerPlace& bunker : bunkers) {
        // Turning the offset back by the bunker's yaw lets a plain box test do. For a bunker 2.8
        // by 1.1 at yaw 90 the reach is 2.1 by 1.25, so a place 2 away along the field's z is
        // refused, while one 2 away along x is free.
        const Vec3 offset = glm::abs(Euler(0, -bunker.yaw, 0) * (place - bunker.position));
        const Vec3 reach = BunkerSize(bunker.kind) / 2.0f + kElbowRoom;
        if (offset.x < reach.x && offset.z < reach.z) json.Fail("a place clear of the bunkers");
    }
    return place;
}

void ReadBunker(const Json& json, std::vector<BunkerPlace>& bunkers) {
    const BunkerPlace first{json["kind"].As<Bunker>(), ReadPlace(json["at"]), json["yaw"].Or(0.0f),
                            json["colour"].Or(0)};
    if (first.colour != 0 && first.colour != 1) json["colour"].Fail("0 or 1");
    const Symmetry repeat = json["repeat"].Or(Symmetry::None);
    // The far half of the field takes the other colour.
    const auto copy = [&](float x, float z) {
        const int colour = z < 0 ? 1 - first.colour : first.colour;
        // A single mirroring reverses the yaw, two cancel out, and a box turned by 180 degrees
        // covers the same ground anyway. With Quarters, a bunker of colour 1 at [6, -4] with yaw
        // 30 gets copies at [-6, -4] with yaw -30, at [6, 4] with yaw -30 and colour 0, and at
        // [-6, 4] with yaw 30 and colour 0.
        bunkers.push_back({first.kind, first.position * Vec3(x, 1, z), first.yaw * x * z, colour});
    };
    copy(1, 1);
    if (repeat == Symmetry::Mirror || repeat == Symmetry::Quarters) copy(-1, 1);
    if (repeat == Symmetry::Ends || repeat == Symmetry::Quarters) copy(1, -1);
    if (repeat == Symmetry::Turn || repeat == Symmetry::Quarters) copy(-1, -1);
}

SpawnPlace ReadSpawn(const Json& json, const std::vector<BunkerPlace>& bunkers, float usualYaw) {
    const SpawnPlace spawn{ReadFreePlace(json["at"], bunkers), json["yaw"].Or(usualYaw),
                           json["profile"].Or(CHARACTERTYPE::BASIC), json["gun"].Or(WEAPONMESH::RIFLE)};
    // The player and the team mates are held to this list as well.
    if (std::ranges::count(EnemyWeapons(), spawn.gun) == 0) json["gun"].Fail("a gun that rivals carry");
    return spawn;
}

std::vector<Json> ItemsIfAny(const Json& list) {
    return list.exists() ? list.items() : std::vector<Json>();
}

/// A holder cannot walk, so it is put right up against the nearest cover that shields it from the player's start.
SpawnPlace Posted(SpawnPlace spawn, const Object& arena, Vec3 playerStart) {
    if (spawn.profile != CHARACTERTYPE::HOLDPOSITION) return spawn;
    // Kept apart, because spawn.position changes in the loop while distances must still count from
    // the place asked for.
    const Vec3 asked = spawn.position;
    float nearest = kHolderReach;
    for (const Ref<Kelvro::Cover>& cover : arena.GetAllInTree<Kelvro::Cover>(Inactive::Include)) {
        const Vec3 spot = cover->ClosestPointTo(asked, kHolderStandOff, kHolderStandOff);
        // `nearest` starts at the full reach and shrinks with each hit, so the closest fitting
        // cover wins. If none fits, the spawn keeps its own place and yaw.
        if (Angle(cover->Forward(), playerStart - spot) > kHolderAngle || Distance(spot, asked) >= nearest) continue;
        nearest = Distance(spot, asked);
        spawn.position = spot;
        // Replaces the yaw from the layout.
        spawn.yaw = cover->Angle();
    }
    return spawn;
}

}  // namespace

void Read(const Json& json, ArenaLayout& layout) {
    layout.purpose = json["purpose"].As<std::string>();
    // Lists are added to, not replaced, so the layout should come in empty.
    for (const Json& bunker : json["bunkers"].items()) ReadBunker(bunker, layout.bunkers);
    for (const Json& barrel : ItemsIfAny(json["barrels"]))
        layout.barrels.push_back(ReadFreePlace(barrel, layout.bunkers));
    for (const Json& offer : ItemsIfAny(json["advertPickups"]))
        layout.advertPickups.push_back(ReadFreePlace(offer, layout.bunkers));

    layout.player = ReadSpawn(json["player"], layout.bunkers, 0);
    // Set after reading, so a profile in the layout has no effect on the player.
    layout.player.profile = CHARACTERTYPE::PLAYER;
    for (const Json& mate : ItemsIfAny(json["teamMates"]))
        layout.teamMates.push_back(ReadSpawn(mate, layout.bunkers, 0));
    for (const Json& enemy : json["enemies"].items()) layout.enemies.push_back(ReadSpawn(enemy, layout.bunkers, 180));
    if (layout.enemies.empty()) json["enemies"].Fail("at least one enemy");
}

ArenaLayout LoadArenaLayout(const std::string& name) {
    return Json::Load("arenas/" + name + ".json").As<ArenaLayout>();
}

Ref<LevelSystem::LevelAI> AddSpawnMarker(Ref<Object> parent, const SpawnPlace& place) {
    const Ref<Object> object = NewObject("Spawn", parent, place.position);
    object->SetLocalRotation(Euler(0, place.yaw, 0));
    const auto marker = object->Add<LevelSystem::LevelAI>();
    marker->characterType = place.profile;
    marker->weaponMesh = place.gun;
    return marker;
}

Ref<Object> BuildArena(const std::string& name, const ArenaLayout& layout) {
    const Ref<Object> arena = NewTemplate(name);
    for (const BunkerPlace& bunker : layout.bunkers)
        AddBunker(arena, bunker.kind, bunker.position, bunker.yaw, bunker.colour);
    const auto place = [&arena](const Ref<Object>& piece, Vec3 position) {
        piece->SetParent(arena);
        piece->SetLocalPosition(position);
    };
    for (const Vec3 position : layout.barrels) place(BuildBarrel(), position);
    for (const Vec3 position : layout.advertPickups) place(BuildAdvertPickup(), position);

    Vantor::LevelController& level = *arena->Add<Vantor::LevelController>();
    level.playerAI = AddSpawnMarker(arena, layout.player);
    for (const SpawnPlace& mate : layout.teamMates) level.playerTeamAI.push_back(AddSpawnMarker(arena, mate));
    // The order is kept, since it is the order in which the enemies come.
    for (const SpawnPlace& enemy : layout.enemies)
        level.enemyTeamAI.push_back(AddSpawnMarker(arena, Posted(enemy, *arena, layout.player.position)));
    return arena;
}

void DefineArena(const std::string& levelHolder, const std::string& layoutName) {
    // The names are captured by copy, as the function may outlive this call. The layout is loaded
    // inside it, so a bad file shows up only when it runs.
    DefineTemplate(levelHolder, [=] { return BuildArena(levelHolder, LoadArenaLayout(layoutName)); });
}

}  // namespace zv::content
