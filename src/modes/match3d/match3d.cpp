/*
 * Drops two copies of each toy into a walled area, lets the player drag them one at a time, and
 * pairs them on a platform with two slots. A temporary lower wall bounds the drop; once the toys
 * have settled it goes, and dragging is allowed within the limits of the lasting one. A dragged
 * toy floats at a fixed height without gravity, and the platform learns of it through its trigger.
 * Equal object IDs make a pair, which is destroyed after a short wait before the slots open again.
 */
#include "modes/match3d/match3d.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace zv::Match3D {
namespace {

constexpr int kCopiesOfEach = 2;
constexpr float kWallMargin = 1;
constexpr float kDropScatter = 0.2f;
constexpr float kCarryHeight = 2;
constexpr float kRefusalForce = 1000;

// Seconds.
constexpr float kBetweenDrops = 0.05f;
constexpr float kToSettle = 2;
constexpr float kPairStays = 0.5f;
constexpr float kSlotsStayShut = 0.1f;

}  // namespace

Limits Match3DLevelManager::AreaAbove(const Object& lowerWall) const {
    // Sorting the walls makes it irrelevant which one has the larger coordinate. Walls at x = 5
    // and x = -5 give limits of -4 to 4 after the margin of 1.
    const auto [left, right] = std::minmax({leftBoundary->position().x, rightBoundary->position().x});
    const auto [near, far] = std::minmax({upsideBoundary->position().z, lowerWall.position().z});
    return {left + kWallMargin, right - kWallMargin, near + kWallMargin, far - kWallMargin};
}

Sequence Match3DLevelManager::StartObjectInstantiation() {
    const Limits area = AreaAbove(*downsideBoundaryForObjectsInstantiating);
    // The passes run over the whole list, so with several kinds of toy, twins don't drop one right
    // after the other. Ten kinds make 20 drops 0.05 seconds apart, about 1 second, and play starts
    // some 2 seconds later.
    for (int pass = 0; pass < kCopiesOfEach; ++pass) {
        for (const Ref<Object>& toy : matchObjects) {
            const Vec3 position{Random().Range(area.xAxisMinValue, area.xAxisMaxValue),
                                Random().Range(-kDropScatter, kDropScatter),
                                Random().Range(area.zAxisMinValue, area.zAxisMaxValue)};
            Instantiate(toy, position, toy->rotation(), object());
            co_await Seconds(kBetweenDrops);
        }
    }
    co_await Seconds(kToSettle);
    Log::Info("Match-3D: the level starts");
    downsideBoundaryForObjectsInstantiating->SetActive(false);
    if (const Ref<Dragging> dragging = Find<Dragging>()) dragging->SetDragLimits(AreaAbove(*downsideBoundary));
}

void Dragging::SetDragLimits(Limits limits) {
    limits_ = limits;
    isDraggingAllowed = true;
}

void Dragging::OnUpdate() {
    if (!isDraggingAllowed) return;
    // Also covers a touch that vanishes without an Ended phase, so the toy doesn't stay hanging in
    // the air.
    if (Input::touches().empty()) return Release();
    const Input::Touch& touch = Input::touches().front();
    switch (touch.phase) {
        case Input::TouchPhase::Began: return Grab(touch.position);
        case Input::TouchPhase::Held: return Carry(touch.position);
        case Input::TouchPhase::Ended: return Release();
    }
}

void Dragging::Grab(Vec2 pixel) {
    // A toy still held gets its gravity back before another is picked. If the ray then misses,
    // nothing is held and Carry ignores the rest of the touch.
    Release();
    const Ray ray = Camera::Main()->ScreenRay(pixel);
    const std::optional<RayHit> hit = CastRay(ray.origin, ray.direction);
    if (!hit || !hit->object().Get<MatchObjectIdentifier>()) return;
    objectToDrag = hit->object();
    objectToDrag->Get<RigidBody>()->useGravity = false;
    HoldAt(objectToDrag->position());
}

void Dragging::Carry(Vec2 pixel) {
    if (!objectToDrag) return;
    const Camera& camera = *Camera::Main();
    // A pixel alone has no depth, so the toy's present screen depth is used to turn it into a
    // point in the world. The 0 for y below is only a filler, as HoldAt puts in the carrying
    // height.
    const Vec3 point = camera.ScreenToWorld(Vec3(pixel, camera.WorldToScreen(objectToDrag->position()).z));
    HoldAt({std::clamp(point.x, limits_.xAxisMinValue, limits_.xAxisMaxValue), 0,
            std::clamp(point.z, limits_.zAxisMinValue, limits_.zAxisMaxValue)});
}

void Dragging::HoldAt(Vec3 position) {
    objectToDrag->SetPosition({position.x, kCarryHeight, position.z});
    // Speed gained from bumping into other toys would make the held one drift between moves.
    objectToDrag->Get<RigidBody>()->velocity = {};
}

void Dragging::Release() {
    if (const Ref<Object> toy = std::exchange(objectToDrag, {})) toy->Get<RigidBody>()->useGravity = true;
}

void MatchObjectPlatform::OnTriggerEnter(Collider& other) {
    const Ref<MatchObjectIdentifier> toy = other.object().Get<MatchObjectIdentifier>();
    // A filled second slot means that a pair is being cleared away, so toys that come in meanwhile
    // are ignored.
    if (!toy || !secondObject.isEmpty) return;
    if (firstObject.isEmpty) {
        Log::Info("Match-3D 1: the first toy is placed");
        Put(firstObject, *toy);
    } else if (toy->objectID == firstObject.objectID) {
        Log::Info("Match-3D 2: its twin is placed");
        Put(secondObject, *toy);
        StartSequence(StartObjectsMatching(kPairStays, firstObject.objectPlaced, secondObject.objectPlaced));
    } else {
        Log::Info("Match-3D 3: another toy is pushed back");
        other.body()->AddForce(-object().forward() * kRefusalForce);
        refused();
    }
}

void MatchObjectPlatform::Put(MatchPlatformObjectInfo& slot, const MatchObjectIdentifier& toy) {
    Object& placedToy = toy.object();
    // Moves the toy over the holder but keeps its own height, and turns it upright with the
    // identity rotation.
    placedToy.SetPose(Flat(slot.placementHolderObj->position()) + kUp * placedToy.position().y, {});
    RigidBody& body = *placedToy.Get<RigidBody>();
    body.velocity = body.angularVelocity = {};
    body.locks = kLockRotation;
    // The huge mass keeps other toys from shoving this one out of its slot. One saved value is
    // enough: only the first toy can be taken back, and only before the second overwrites it.
    colliderOldMassValue = std::exchange(body.mass, std::numeric_limits<float>::max());
    slot = {slot.placementHolderObj, false, toy.objectID, placedToy};
    placed();
}

Sequence MatchObjectPlatform::StartObjectsMatching(float wait, Ref<Object> first, Ref<Object> second) {
    co_await Seconds(wait);
    Destroy(first);
    Destroy(second);
    matched();
    co_await Seconds(kSlotsStayShut);
    // Both slots count as full for 0.6 seconds in all, 0.5 before the pair goes and 0.1 after, so
    // enter and exit events in that time change nothing.
    firstObject.isEmpty = secondObject.isEmpty = true;
}

void MatchObjectPlatform::OnTriggerExit(Collider& other) {
    // Only the first toy, while still alone, can be lifted off. It gets back its free rotation and
    // old mass, and its slot opens.
    if (firstObject.isEmpty || !secondObject.isEmpty || firstObject.objectPlaced.get() != &other.object()) return;
    other.body()->locks = 0;
    other.body()->mass = colliderOldMassValue;
    firstObject.isEmpty = true;
}

}  // namespace zv::Match3D
