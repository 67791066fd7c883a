#include "combat/hud/map.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "kit/actors/actor.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

/// An obstacle is whatever is solid at this height above the floor under the player.
constexpr float kKneeHeight = 0.5f;
/// Obstacles whose top is lower than this over the floor are cover: a fighter can shoot over or round them.
constexpr float kCoverTop = 3;
/// How far below the player's feet a floor is looked for, as for a player who rides above a roof.
constexpr float kFloorSearch = 30;
/// In canvas units.
constexpr float kThinnestObstacle = 3;
/// Fills overlap by this much, so that the rims of obstacles that touch do not show between them.
constexpr float kSeam = 2;
constexpr float kRimMargin = 7;

struct Footprint {
    Vec2 size;
    float yaw;
};

Footprint FootprintOf(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    const Vec3 size = box ? box->size() * collider.object().scale() : collider.bounds().size();
    return {{size.x, size.z}, box ? Yaw(collider.object().forward()) : 0};
}

/// The floor under the player, leaving out whatever the player is part of or rides on. One who hangs beside the
/// floor, as the gunner does beside the roof, goes by the nearest walkable ground.
float FloorHeight(Object& player) {
    const Vec3 feet = player.position();
    Scratch<RayHit> hits;
    CastRayAll(*hits, feet + kUp * kKneeHeight, -kUp, kKneeHeight + kFloorSearch, Layers::Geometry);
    const Object& root = player.root();
    for (const RayHit& hit : *hits) {
        if (&hit.object().root() != &root) return hit.point.y;
    }
    const std::optional<Vec3> ground = NearestNavPoint(feet, kFloorSearch);
    return ground ? ground->y : feet.y;
}

/// Headings run clockwise, widgets' turns the other way.
void Turn(Object& widget, float heading) {
    widget.SetLocalRotation(AngleAxis(-heading, kForward));
}

}  // namespace

ui::Frame& MapCanvasController::Stock::Next(Ref<Object> original) {
    if (used == frames.size()) frames.push_back(Instantiate(original, original->parent())->Get<ui::Frame>());
    ui::Frame& frame = *frames[used++];
    frame.object().SetActive(true);
    return frame;
}

void MapCanvasController::Stock::HideRest() {
    for (std::size_t i = std::exchange(used, 0); i < frames.size(); ++i) frames[i]->object().SetActive(false);
}

void MapCanvasController::OnLateUpdate() {
    if (!playerTransform) return;
    if (const Ref<Camera> camera = Camera::Main()) heading_ = Yaw(camera->object().forward());
    arrow->SetActive(static_cast<bool>(playerTransform->Get<MapArrow>()));
    Turn(*arrow, Yaw(playerTransform->forward()) - heading_);
    ShowObstacles();
    ShowMarkers();
}

Vec2 MapCanvasController::ToMap(Vec3 position) const {
    const Vec3 ahead = AngleAxis(-heading_, kUp) * (position - playerTransform->position());
    return Vec2(ahead.x, ahead.z) * (radius / radarDistance);
}

void MapCanvasController::ShowObstacles() {
    Vec3 knee = playerTransform->position();
    knee.y = FloorHeight(*playerTransform) + kKneeHeight;
    Scratch<Ref<Collider>> near;
    OverlapSphere(*near, knee, radarDistance * std::sqrt(2.0f), Layers::Geometry);
    for (const Ref<Collider>& collider : *near) {
        const Bounds bounds = collider->bounds();
        if (bounds.max.y < knee.y || bounds.min.y > knee.y) continue;
        const Footprint footprint = FootprintOf(*collider);
        const Vec2 place = ToMap(bounds.centre());
        const Vec2 size = glm::max(footprint.size * (radius / radarDistance), kThinnestObstacle);
        const bool isCover = bounds.max.y < knee.y - kKneeHeight + kCoverTop;
        Lay(isCover ? covers_.Next(coverTemplate) : obstacles_.Next(obstacleTemplate), place, size + kSeam,
            footprint.yaw);
        Lay(rims_.Next(rimTemplate), place, size + 2 * rimWidth, footprint.yaw);
    }
    obstacles_.HideRest();
    covers_.HideRest();
    rims_.HideRest();
}

void MapCanvasController::Lay(ui::Frame& frame, Vec2 place, Vec2 size, float yaw) const {
    frame.position = place;
    frame.size = size;
    Turn(frame.object(), yaw - heading_);
}

void MapCanvasController::ShowMarkers() {
    for (const Ref<MapMarker>& marker : FindAll<MapMarker>()) {
        const Ref<Actor> actor = marker->object().Get<Actor>();
        if (!marker->enabled() || !marker->isActive || (actor && !actor->IsAlive())) continue;
        const Color ofSide = actor && actor->Side == kPlayerSide ? friendColor : rivalColor;
        const Vec2 place = ToMap(marker->object().position());
        const float overshoot = std::max(std::abs(place.x), std::abs(place.y)) / (radius - kRimMargin);

        ui::Frame& blip = blips_.Next(blipTemplate);
        blip.position = place / std::max(overshoot, 1.0f);
        blip.object().Get<ui::Image>()->color = marker->color == kClear ? ofSide : marker->color;
    }
    blips_.HideRest();
}

}  // namespace zv::Vantor
