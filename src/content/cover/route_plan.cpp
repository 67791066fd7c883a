/*
 * Turns a route file into a checked plan, and the plan into a level template. Reading refuses, at
 * the very entry that is wrong, places off the streets, rivals out of view and props that do not
 * fit their rival. Building trusts those checks: it lays the player's route stop by stop, adds
 * each stop's cover, rivals and barrels, and only then hands over the route and widens the
 * navigation area. Rivals, their entrances and barrels are given relative to their stop, while the
 * start, the stops and the points between them are in the town's space.
 */
#include "content/cover/route_plan.h"

#include "content/cover/cover_mode.h"
#include "content/templates/covers.h"
#include "content/templates/pickups.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/set_up_pieces.h"
#include "engine/core/scenes.h"
#include "engine/navigation/nav_surface.h"
#include "kit/cover/cover.h"
#include "story/level/level_controller.h"

namespace zv::content {
namespace {

using namespace DrumelCoverSystem;
using Kelvro::Waypoint;
using LevelSystem::CHARACTERTYPE;

// There must be a route file for each number from 1 up to this.
constexpr int kLevels = 12;
constexpr float kPitch = 2;

// What the player's aim and the rivals' eyes can do.
constexpr float kUsualReach = 20;
// The message in `ReadStop` spells out this number by itself, so change both.
constexpr float kWidestReach = 45;
constexpr float kNearestRival = 8;
constexpr float kFarthestRival = 24;
/// Where the play camera is, from the middle of a low cover and from the open right edge of a tall one.
constexpr Vec3 kEye{0.95f, 0, -4.5f};
/// A tall cover hides whatever lies more than this many degrees to the left.
constexpr float kTallCoverShadow = 6;

/// From a rival to its prop. One who moves ducks by walking up to it.
constexpr float kStandingGap = 0.6f;
// Wider than the standing gap, to leave a moving rival room to step up to its cover.
constexpr float kSteppingGap = 1.3f;

// Uses the cover's own threshold, so the checks here agree with how the cover itself tells tall
// from low.
bool IsTall(StreetProp prop) {
    return PropSize(prop).y > Kelvro::Cover::TallThreshold;
}

/// [x, z] from `origin`, turned by `heading`.
Vec3 ReadPlace(const Json& json, Vec3 origin = {}, float heading = 0) {
    const Vec2 place = json.As<Vec2>();
    const Vec3 position = origin + Euler(0, heading, 0) * Vec3(place.x, 0, place.y);
    if (!IsOnStreet(position)) json.Fail("a place on one of the town's streets");
    return position;
}

// Works on the raw numbers, before they are turned into the town's space, so that a bearing of 0
// is the stop's heading. For a low cover, [6, 8] is 10 m away and passes the distance check, but
// from the camera it is 5.05 to the side and 12.5 ahead, a bearing of 22 degrees: refused at the
// usual 20, accepted with a reach of 25.
void CheckInView(const Json& json, const StopPlan& stop) {
    const Vec2 place = json.As<Vec2>();
    if (Length(place) < kNearestRival || Length(place) > kFarthestRival) {
        json.Fail(fmt::format("a place {} to {} m from the cover", kNearestRival, kFarthestRival));
    }
    const bool isTall = IsTall(stop.cover);
    // Behind a tall cover the player leans out at the right edge, so the eye moves right by half
    // the cover's width, which is the same as moving the rival left.
    const float bearing = Yaw(Vec3(place.x - (isTall ? PropSize(stop.cover).x / 2 : 0), 0, place.y) - kEye);
    const float reach = stop.reach.value_or(kUsualReach);
    if (std::abs(DeltaAngle(0, bearing)) > reach)
        json.Fail(fmt::format("a place within {} degrees of the heading", reach));
    if (isTall && DeltaAngle(0, bearing) < -kTallCoverShadow) json.Fail("a place that the tall cover does not hide");
}

// Needs a stop whose position, heading, cover and reach are already read, because the place and
// the view check depend on them. Only the place it fires from must be in view; an entrance merely
// has to be on a street.
RivalPlan ReadRival(const Json& json, const StopPlan& stop) {
    RivalPlan rival{
        json["weapon"].As<LevelSystem::NPCWeaponType>(), ReadPlace(json["at"], stop.position, stop.heading), {}, {}};
    CheckInView(json["at"], stop);
    if (json["prop"].exists()) rival.prop = json["prop"].As<StreetProp>();
    if (json["from"].exists()) rival.entrance = ReadPlace(json["from"], stop.position, stop.heading);

    const bool isPerched = rival.prop == StreetProp::Perch;
    // A perch may be tall, since its rival stands on top of it and not behind it. With no prop at
    // all, the comparison with `Perch` is simply false.
    if (rival.prop && IsTall(*rival.prop) && !isPerched) json["prop"].Fail("a prop that the rival shows above");
    if (rival.entrance && (!rival.prop || isPerched)) json["prop"].Fail("a low cover for the rival to run to");
    // Until its cover turns it on the player, a runner has no target, and a grenadier throws by the clock alone.
    if (rival.entrance && rival.weapon == LevelSystem::NPCWeaponType::GRENADE)
        json["from"].Fail("no entrance for a grenadier, who throws from where it appears");
    // Lifted last, once the checks on the flat place are done. `AddRival` flattens the position
    // again to stand the perch on the ground.
    if (isPerched) rival.position.y = PropSize(StreetProp::Perch).y;
    return rival;
}

// For lists that may be left out. `stops` and `rivals` are read without it, because a route needs
// them.
std::vector<Json> ItemsOf(const Json& list) {
    return list.exists() ? list.items() : std::vector<Json>();
}

// The order matters: rivals and barrels come after the fields of the stop that they are measured
// from. The points on the way are read without an origin, as they lie before the stop.
StopPlan ReadStop(const Json& json) {
    StopPlan stop;
    for (const Json& pass : ItemsOf(json["via"])) stop.via.push_back({ReadPlace(pass["at"]), pass["wait"].Or(0.0f)});
    stop.position = ReadPlace(json["at"]);
    stop.heading = json["heading"].As<float>();
    stop.cover = json["cover"].As<StreetProp>();
    if (stop.cover == StreetProp::Perch) json["cover"].Fail("a prop that gives cover");
    if (json["reach"].exists()) stop.reach = json["reach"].As<float>();
    if (stop.reach && (*stop.reach <= 0 || *stop.reach > kWidestReach)) json["reach"].Fail("up to 45 degrees");
    stop.camera = json["camera"].Or(RunCamera::Glide);
    for (const Json& rival : json["rivals"].items()) stop.rivals.push_back(ReadRival(rival, stop));
    if (stop.rivals.empty()) json["rivals"].Fail("at least one rival, whose defeat starts the next run");
    for (const Json& barrel : ItemsOf(json["barrels"]))
        stop.barrels.push_back(ReadPlace(barrel, stop.position, stop.heading));
    return stop;
}

/// A prop whose near face is at `face`, and the cover on that face.
Ref<Kelvro::Cover> AddShelter(Object& level, StreetProp kind, Vec3 face, float heading) {
    // The prop's middle lies half its depth beyond the face, and the cover is set back by the same
    // half. With a depth of 1 m, a heading of 0 and a face at z 10, the prop stands at 10.5 and
    // the cover at 10.
    const Vec3 size = PropSize(kind);
    const Ref<Object> prop = AddStreetProp(level, kind, face + Euler(0, heading, 0) * kForward * (size.z / 2), heading);
    const Ref<Kelvro::Cover> cover = AddCover(prop, -kForward * (size.z / 2), 0, size.x, size.y);
    cover->OpenLeft = false;
    // The right side is the one that `CheckInView` measures a tall cover from, so the two must
    // change together.
    cover->OpenRight = IsTall(kind);
    return cover;
}

// The rival faces the middle of the player's cover. Heights are dropped first, so that one on a
// perch does not change the direction.
void AddRival(Vantor::LevelController& level, const RivalPlan& rival, const StopPlan& stop) {
    const Vec3 towardsPlayer = Normalized(Flat(stop.position - rival.position));
    const float heading = Yaw(towardsPlayer);
    const Ref<Object> spot = NewObject("Rival", level.object(), rival.position);
    spot->SetLocalRotation(Euler(0, heading, 0));
    LevelSystem::LevelAI& marker = *spot->Add<LevelSystem::LevelAI>();
    marker.weaponType = rival.weapon;
    // An entrance alone decides whether the rival moves; a prop without one leaves it standing.
    marker.characterType = rival.entrance ? CHARACTERTYPE::NONSTATICAI : CHARACTERTYPE::STATICAI;
    level.enemyTeamAI.push_back(marker);

    if (!rival.prop) return;
    if (rival.prop == StreetProp::Perch) {
        AddStreetProp(level.object(), *rival.prop, Flat(rival.position), heading);
        return;
    }
    // The gap is measured towards the player. For a rival at z 12 and a player at z 0, the near
    // side of the shelter is at 11.4 if it stands still and at 10.7 if it steps up.
    const Vec3 face = rival.position + towardsPlayer * (rival.entrance ? kSteppingGap : kStandingGap);
    const Ref<Kelvro::Cover> cover = AddShelter(level.object(), *rival.prop, face, heading);
    if (!rival.entrance) return;

    Waypoint post = StartPoint(rival.position);
    post.takeCover = true;
    post.Cover = cover;
    marker.wayPointsForEnemy = NewObject("Rival route", level.object())->Add<AIWaypointsForEnemy>();
    // It runs in from the entrance and ends at its post, where it takes the cover.
    marker.wayPointsForEnemy->Waypoints = {{.Position = *rival.entrance}, post};
}

/// High above the street, from where it swoops down behind the player.
void OpenFromAbove(Waypoint& start, const Waypoint& like, float heading) {
    // The offsets are copied from a fight stop, so the swoop settles into the same view that the
    // player will have there.
    start.shouldChangeVCamInitialTransform = start.shouldSetInitialFollow = start.shouldSetInitialLookAt = true;
    start.VCamInitialPos = start.Position + Euler(0, heading, 0) * Vec3(-2, 7, -5.5f);
    start.VCamInitialRot = {30, heading + 8, 0};
    start.initialFollowOffset = like.followOffset;
    start.initialLookAtOffset = like.lookAtOffset;
    start.initialFollowDelay = 0.8f;
    start.initialLookAtDelay = 0.6f;
}

// Call it after `FightStop`, because the sweep is placed from the stop's `horizontal`. A cut
// switches the custom settings off, a glide only switches them on, and a sweep also gives the
// camera a place wide to the right and above.
void DirectDeparture(Waypoint& stop, RunCamera camera) {
    stop.useCustomSettings = camera != RunCamera::Cut;
    if (camera != RunCamera::Sweep) return;
    stop.dontTansition = false;
    stop.VcamPosition = stop.Position + Euler(0, stop.horizontal, 0) * Vec3(2.5f, 4.2f, -4.5f);
    stop.VcamRotation = {22, stop.horizontal - 12, 0};
    stop.transitionSpeed = 1;
    stop.followDelay = 0.5f;
    stop.looKAtDelay = 0;
}

/// The points from just after one stop up to the next.
std::vector<Waypoint> LegTo(const StopPlan& stop, Kelvro::Cover& cover) {
    std::vector<Waypoint> leg;
    for (const PassPlan& pass : stop.via) {
        leg.push_back(
            {.Position = pass.position, .Run = true, .Pause = pass.wait, .shouldConsiderPause = pass.wait > 0});
    }
    leg.push_back(FightStop(cover, stop.heading, kPitch));
    DirectDeparture(leg.back(), stop.camera);

    // A run takes its batch and its aim from the first point that it makes for.
    Waypoint& first = leg.front();
    // With points on the way this is the first of them, otherwise the fight stop itself. The
    // number must match the rivals that the stop adds to the level.
    first.noOfEnemies = static_cast<int>(stop.rivals.size());
    first.useCustomHorizontalAngles = stop.reach.has_value();
    // Not wrapped at a full turn: a heading of 350 with the usual reach gives 330 to 370.
    first.horizontalMin = stop.heading - stop.reach.value_or(kUsualReach);
    first.horizontalMax = stop.heading + stop.reach.value_or(kUsualReach);
    return leg;
}

}  // namespace

RoutePlan ReadRoute(const Json& file) {
    RoutePlan plan{ReadPlace(file["start"]), file["camera"].Or(RunCamera::Glide), {}};
    const std::vector<Json> stops = file["stops"].items();
    for (const Json& stop : stops) plan.stops.push_back(ReadStop(stop));
    if (stops.empty()) file["stops"].Fail("at least one stop");
    // The check for an empty list has to come first, as there would be no last stop to look at.
    // The JSON items are kept so that the error points at that stop's own entry.
    if (!plan.stops.back().barrels.empty())
        stops.back()["barrels"].Fail("none at the last stop, where they are taken away");
    return plan;
}

Ref<Object> BuildCoverLevel(const RoutePlan& plan) {
    const Ref<Object> root = NewTemplate("Cover level");
    Vantor::LevelController& level = *root->Add<Vantor::LevelController>();
    CoverLevelHolder& holder = *root->Add<CoverLevelHolder>();
    // One template serves all the barrels; the holder's entries differ only in place.
    const Ref<Object> barrel = BuildBarrel();

    std::vector<Waypoint> route{StartPoint(plan.start)};
    // Gathers the ground around the rivals' posts and entrances, which can lie outside the area
    // that the player's route gives.
    Bounds trodden;
    for (const StopPlan& stop : plan.stops) {
        const std::vector<Waypoint> leg = LegTo(stop, *AddShelter(*root, stop.cover, stop.position, stop.heading));
        route.insert(route.end(), leg.begin(), leg.end());
        for (const RivalPlan& rival : stop.rivals) {
            AddRival(level, rival, stop);
            for (const Vec3 place : {rival.position, rival.entrance.value_or(rival.position)}) {
                trodden.Include(Bounds::Around(place, Vec3(8)));
            }
        }
        for (const Vec3 place : stop.barrels)
            holder.objectsToInstantiateForThisLevel.push_back({barrel, true, place, {}});
    }
    // Waits until all legs are in, since it borrows from the last point and looks towards the
    // second. Both exist because `ReadRoute` insists on a stop.
    if (plan.camera == RunCamera::Sweep) OpenFromAbove(route[0], route.back(), Yaw(route[1].Position - plan.start));
    // The route is moved away here, so nothing may read it afterwards. The surface widened on the
    // next line comes from this call, which fixes the order.
    AddPlayerRoute(level, std::move(route), 5);
    root->Get<NavSurface>()->settings.area.Include(trodden);
    return root;
}

void DefineCoverLevels() {
    for (int number = 1; number <= kLevels; ++number) {
        // The file is loaded inside the builder, so a bad route fails when its level is built. The
        // template's name has no leading zero but the file's has: `CoverLevel1` reads
        // `level_01.json`.
        DefineTemplate(fmt::format("CoverLevel{}", number), [number] {
            return BuildCoverLevel(ReadRoute(Json::Load(fmt::format("routes/level_{:02}.json", number))));
        });
    }
}

}  // namespace zv::content
