/*
 * Answers path, nearest-point and line queries from the one mesh that `Navigation` holds, which a
 * `NavSurface` has baked. A bake gathers the fixed solids and the enabled obstacles, and keeps
 * both, so that a change of obstacles can rebake without collecting the solids again. Obstacles
 * switching on or off merely set a flag; the next query acts on it. Without a mesh a path is
 * invalid, no nearest point is found and a line counts as blocked.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

// A collider counts as fixed when it has no body or a kinematic one. `body()` gives null for a
// body that is switched off, so colliders under such a body are baked in too.
std::vector<Shape> FixedSolids(const NavSettings& settings) {
    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        const Ref<RigidBody> body = collider->body();
        if (!collider->enabled() || collider->isTrigger() || (body && !body->isKinematic)) continue;
        if (MaskOf(collider->object().layer()) & settings.layers) solids.push_back(collider->shape());
    }
    return solids;
}

std::vector<Ref<NavObstacle>> StandingObstacles() {
    std::vector<Ref<NavObstacle>> obstacles = FindAll<NavObstacle>();
    std::erase_if(obstacles, [](const Ref<NavObstacle>& obstacle) { return !obstacle->enabled(); });
    return obstacles;
}

// Extents are half sizes, and the absolute value keeps them positive under a mirrored scale: a
// size of 2 at scale -3 gives 3.
Shape ShapeOf(const NavObstacle& obstacle) {
    const Object& object = obstacle.object();
    return {.kind = Shape::Kind::Box,
            .centre = object.PointToWorld(obstacle.center),
            .rotation = object.rotation(),
            .extents = glm::abs(obstacle.size * object.scale()) * 0.5f};
}

/// Keeps the world's mesh, and what it was baked from in case an obstacle is switched.
class Navigation : public System {
public:
    void Bake(NavSurface& surface) {
        owner_ = surface;
        settings_ = surface.settings;
        solids_ = FixedSolids(settings_);
        BakeAround(StandingObstacles());
        if (!mesh_) Log::Warning("{} found nothing to walk on", surface.object().path());
    }

    bool IsBakedBy(const NavSurface& surface) const { return owner_.id() == surface.id(); }

    void Clear() {
        owner_ = nullptr;
        solids_.clear();
        mesh_.reset();
    }

    void NoteObstacleSwitched() { obstacleSwitched_ = true; }

    const NavMesh* mesh() {
        // The flag is cleared whether or not there is an owner, so several switches between two
        // queries cost one bake at most. The lists are compared by which obstacles stand, not by
        // where.
        if (std::exchange(obstacleSwitched_, false) && owner_) {
            if (auto standing = StandingObstacles(); standing != obstacles_) BakeAround(std::move(standing));
        }
        return mesh_.get();
    }

private:
    void BakeAround(std::vector<Ref<NavObstacle>> obstacles) {
        obstacles_ = std::move(obstacles);
        std::vector<Shape> barriers;
        for (const Ref<NavObstacle>& obstacle : obstacles_) barriers.push_back(ShapeOf(*obstacle));
        // Pointers that `mesh()` gave out earlier die here, which is why each query fetches the
        // mesh afresh.
        mesh_.reset();
        mesh_ = NavMesh::Bake(settings_, solids_, barriers);
    }

    Ref<NavSurface> owner_;
    NavSettings settings_;
    std::vector<Shape> solids_;
    std::vector<Ref<NavObstacle>> obstacles_;
    bool obstacleSwitched_ = false;
    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace

float NavPath::length() const {
    float sum = 0;
    // Starting at the second corner makes an empty or single-corner path 0 long. Corners at
    // (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
    return sum;
}

bool FindPath(NavPath& path, Vec3 from, Vec3 to) {
    path.status = NavPath::Status::Invalid;
    path.corners.clear();
    if (const NavMesh* mesh = Use<Navigation>().mesh()) mesh->FindPath(path, from, to);
    return path.status != NavPath::Status::Invalid;
}

std::optional<Vec3> NearestNavPoint(Vec3 position, float maxDistance) {
    const NavMesh* mesh = Use<Navigation>().mesh();
    return mesh ? mesh->NearestPoint(position, maxDistance) : std::nullopt;
}

bool IsNavLineBlocked(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Use<Navigation>().mesh();
    return !mesh || mesh->IsLineBlocked(from, to);
}

void NavSurface::Bake() {
    Use<Navigation>().Bake(*this);
}

void NavSurface::OnStart() {
    // A surface that was already baked by an explicit call before its start is not baked twice.
    if (bakeOnStart && !Use<Navigation>().IsBakedBy(*this)) Bake();
}

void NavSurface::OnDestroy() {
    // A surface whose mesh has since been replaced by another's must leave that one alone.
    if (Use<Navigation>().IsBakedBy(*this)) Use<Navigation>().Clear();
}

void NavObstacle::OnEnable() {
    Use<Navigation>().NoteObstacleSwitched();
}

void NavObstacle::OnDisable() {
    Use<Navigation>().NoteObstacleSwitched();
}

}  // namespace zv
