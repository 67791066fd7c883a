/*
 * Stops particles at planes and colliders along the line covered in one step, then tells the
 * objects involved. Collide gathers what was struck in a list without repeats that the whole step
 * shares, and Report turns it into messages once the moving is done.
 */
#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

/// How far off a surface a particle is put, so that its next step starts outside.
constexpr float kClearance = 0.01f;

void Bounce(Particle& particle, Vec3 point, Vec3 normal, const ParticleCollisions& rules) {
    particle.position = point + normal * kClearance;
    // Only speed into the surface is changed. At 10 m/s inwards with a bounce of 0.2, 12 is added
    // along the normal, which leaves 2 outwards; a particle already moving away keeps its
    // velocity.
    particle.velocity -= normal * (std::min(Dot(particle.velocity, normal), 0.0f) * (1 + rules.bounce));
    particle.age += particle.lifetime * rules.lifeLoss;
}

void BounceOffPlane(Particle& particle, Vec3 from, const Object& plane, const ParticleCollisions& rules) {
    const Vec3 normal = plane.up();
    const float before = Dot(from - plane.position(), normal);
    const float after = Dot(particle.position - plane.position(), normal);
    if (before < 0 || after >= 0) return;
    // Here before is at least 0 and after is below it, so the divisor is positive. From 0.3 above
    // to 0.1 below, the crossing lies at 0.3 / 0.4, three quarters of the way.
    const Vec3 point = Lerp(from, particle.position, before / (before - after));
    if (Distance(point, plane.position()) <= rules.planeReach) Bounce(particle, point, normal, rules);
}

void Note(std::vector<Ref<Object>>& struck, Ref<Object> object) {
    if (std::ranges::find(struck, object) == struck.end()) struck.push_back(object);
}

}  // namespace

void ParticleEmitter::Collide(Particle& particle, Vec3 from, std::vector<Ref<Object>>& struck) const {
    for (const Ref<Object>& plane : collisions.planes) {
        if (plane) BounceOffPlane(particle, from, *plane, collisions);
    }
    if (collisions.layers == 0) return;
    const auto hit = CastLine(from, particle.position, collisions.layers, Triggers::Skip);
    if (!hit || IsOwn(hit->collider->object())) return;
    Bounce(particle, hit->point, hit->normal, collisions);
    Note(struck, hit->collider->object());
    if (const auto body = hit->collider->body()) Note(struck, body->object());
}

bool ParticleEmitter::IsOwn(const Object& other) const {
    return other.IsWithin(collisions.owner ? *collisions.owner : object());
}

void ParticleEmitter::Report(const std::vector<Ref<Object>>& struck) {
    Object& emitter = object();
    for (const Ref<Object>& other : struck) {
        if (other) other->Notify([&](Component& component) { component.OnParticleCollision(emitter); });
        // Tested again, since a handler called just above may have destroyed the object.
        if (other) emitter.Notify([&](Component& component) { component.OnParticleCollision(*other); });
    }
}

}  // namespace zv
